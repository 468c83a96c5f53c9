/*
 * Maps the current core to its number in the running mode's list and back, and measures text
 * through the platform's atlas.
 */
#include "foundation/game.h"

#include "platform/atlas.h"

namespace talven {

int Game::coreNumber() const {
  const auto& cores = settings.vorlane ? vorlCores : storyCores;
  // A core that is not in the list, such as LVLCOLOR in vorlCores, gives 6, a number for which
  // selectCore's at() throws.
  return static_cast<int>(std::ranges::find(cores, core) - cores.begin());
}

void Game::selectCore(int number) { core = (settings.vorlane ? vorlCores : storyCores).at(number); }

Vec2 Game::measure(Font font, std::string_view text) const {
  return platform->atlas.measure(font, text);
}

}  // namespace talven
