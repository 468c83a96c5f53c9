/*
 * Reports each option's state as a picture index and changes the two options that are not volumes;
 * setOption leaves sound and music untouched.
 */
#include "foundation/options.h"

#include "foundation/game.h"

namespace talven {

int getOptionSpriteIndex(const Game& game, Option option) {
  const Settings& settings = game.settings;
  switch (option) {
    // Either the flag or a zero volume counts as off, and the bool becomes index 1.
    case OPTIONSOUND: return !settings.soundOn || game.host().pellix_get_fx_volume() <= 0;
    case OPTIONMUSIC: return !settings.musicOn || game.host().pellix_get_music_volume() <= 0;
    case OPTIONCONTROLS: return static_cast<int>(settings.controlScheme);
    case OPTIONUI: return !settings.uiOn;
  }
  return 0;
}

void setOption(Game& game, Option option) {
  Settings& settings = game.settings;
  if (option == OPTIONCONTROLS) {
    // Wraps round, so scheme 5 is followed by 0.
    const int next = (static_cast<int>(settings.controlScheme) + 1) % NUMCONTROLOPTIONS;
    settings.controlScheme = static_cast<ControlSchemeKind>(next);
  }
  if (option == OPTIONUI) settings.uiOn = !settings.uiOn;
}

}  // namespace talven
