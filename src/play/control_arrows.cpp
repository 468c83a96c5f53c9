#include "play/control_arrows.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr double height = 28;     // above the character's feet
constexpr double spacing = 36;    // to each side of the character
constexpr double armLength = 9;   // of a chevron's two strokes
constexpr double armAngle = 2.3;  // between a stroke and the way that the chevron points
constexpr double strokeWidth = 4;
constexpr double edgeWidth = 1.5;
constexpr double fullSizeR = 120;  // the hint grows in with a new planet

void drawChevron(Canvas& canvas, Vec2 tip, double heading, double length, double width,
                 Color color) {
  canvas.disc(tip, width / 2, color);
  for (const double angle : {heading - armAngle, heading + armAngle}) {
    canvas.box(polar(tip, length / 2, angle), {length, width}, -toDegrees(angle), color);
    canvas.disc(polar(tip, length, angle), width / 2, color);
  }
}

}  // namespace

void drawControlArrows(const Game& game, Canvas& canvas, const Walker& walker, Vec2 planetCentre,
                       int half) {
  const double r = walker.r + (walker.chars[0].charFlipped ? -height : height);
  if (!game.settings.uiOn || r <= 0) return;
  const double grown = std::min(walker.r / fullSizeR, 1.0);
  for (const int slot : {0, 1}) {
    const int moveDir = slot == 0 ? -1 : 1;
    const double push = moveDir == walker.moveDir ? walker.moveSpeed / walker.gait.moveSpeedMax : 0;
    const double size = grown * (1 + push / 4);
    const double theta = walker.thetaOf(half) - moveDir * (spacing + 6 * push) / r;
    const Vec2 tip = polar(planetCentre, r, theta);
    const double heading = theta - moveDir * pi / 2;
    // One of the two colours is always that of the ground, so each has an edge in the other.
    drawChevron(canvas, tip, heading, armLength * size, (strokeWidth + 2 * edgeWidth) * size,
                getBtnBGColor(game, slot, false));
    drawChevron(canvas, tip, heading, armLength * size, strokeWidth * size,
                getBtnFGColor(game, slot, false));
  }
}

}  // namespace talven
