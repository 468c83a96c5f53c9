#pragma once

#include <optional>

#include "play/walker.h"

namespace talven {

// What the tutorial's arrow needs to know of a planet.
struct ArrowTarget {
  Vec2 pos;
  double r = 0;
  bool isFlipped = false;
};

// A bobbing arrow at the planet's dig gap or, once the character has dug in, at the child.
void drawTutorialArrow(const Game& game, Canvas& canvas, const Walker& walker, ArrowTarget planet,
                       double planetScale, double invertStart, std::optional<ArrowTarget> child);

}  // namespace talven
