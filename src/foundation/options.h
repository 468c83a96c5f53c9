#pragma once

#include <array>

#include "platform/sprites.h"

// The options that both home screens offer.

namespace talven {

struct Game;

enum class Option { OPTIONSOUND, OPTIONMUSIC, OPTIONCONTROLS, OPTIONUI };
using enum Option;

inline constexpr int NUMOPTIONS = 4;
// The dials' icons. The other options show pictures of the buttons.
inline constexpr std::array OPTIONSPRITES{sprOptionSound, sprOptionMusic};

// The control scheme's number; for the other options 1 when they are off.
int getOptionSpriteIndex(const Game& game, Option option);

// Steps the control scheme or switches the overlay. The volumes are dials, set through the host.
void setOption(Game& game, Option option);

}  // namespace talven
