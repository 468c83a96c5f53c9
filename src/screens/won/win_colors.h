#pragma once

#include "foundation/drawing.h"
#include "foundation/game.h"

namespace talven {

// The level-won screen's ink (`body`) and background (`fill`), which the partner core reverses.
inline PairColors winColors(const Game& game) {
  const bool light = checkLvlPartner(game.core);
  return {.body = game.palette.getColor(!light), .fill = game.palette.getColor(light)};
}

}  // namespace talven
