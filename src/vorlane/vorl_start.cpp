/*
 * Enters the mode in a fixed order, startMode first and the intro last, and logs every colour
 * scheme's cost step on the way.
 */
#include "vorlane/vorl_start.h"

#include <string>

#include "foundation/game.h"
#include "foundation/startup.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_saves.h"

namespace talven {

void objVorlStart(Game& game) {
  startMode(game, true);
  for (int scheme = 0; scheme < colorSchemeCount; ++scheme) {
    game.platform->log.debug(std::to_string(colorCostStep(scheme)));
  }
  vorlLoadData(game);
  enterIntro(game);
}

}  // namespace talven
