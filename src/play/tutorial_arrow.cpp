/*
 * Draws the tutorial's arrow outside the rim of its target, turned to match its angle there and
 * bobbing with the stage clock.
 */
#include "play/tutorial_arrow.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {

void drawTutorialArrow(const Game& game, Canvas& canvas, const Walker& walker, ArrowTarget planet,
                       double planetScale, double invertStart, std::optional<ArrowTarget> child) {
  const bool atChild = child && walker.chars[0].charFlipped;
  const ArrowTarget target = atChild ? *child : planet;
  const double angle = atChild ? walker.theta : invertStart;
  const double bob = std::abs(10 * std::sin(game.stage.milliseconds() / 200));
  // The bob goes from 0 to 10 and back, never inwards. At planetScale 1 the arrow is 50 to 60
  // beyond the planet's rim, or 20 to 30 beyond the child's.
  const double distance = target.r + ((atChild ? 20 : 50) + bob) * planetScale;
  const double size = (atChild ? planetScale / 1.5 : planetScale) + 0.35;
  canvas.sprite(sprArrow, polar(target.pos, distance, angle),
                {.scale = {size, size},
                 .degrees = 90 - toDegrees(angle),
                 .paint = game.palette.getColor(!target.isFlipped)});
}

}  // namespace talven
