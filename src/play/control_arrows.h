#pragma once

#include "play/walker.h"

namespace talven {

// A chevron on each side of the first character, in the colours of the button that sends it that
// way: "right" turns into "left" at the top of a planet. `half` 1 is its mirror image.
void drawControlArrows(const Game& game, Canvas& canvas, const Walker& walker, Vec2 planetCentre,
                       int half = 0);

}  // namespace talven
