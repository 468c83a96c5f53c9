/*
 * Builds the compound shapes from the slice and polygon that each canvas supplies.
 */
#include "platform/canvas.h"

#include <array>
#include <cmath>

namespace talven {

void Canvas::halfDisc(Vec2 centre, double radius, double angle, Paint paint) {
  slice(centre, radius, angle - pi / 2, pi, paint);
}

void Canvas::rect(Vec2 from, Vec2 to, Paint paint) {
  polygon(std::array{from, Vec2{to.x, from.y}, to, Vec2{from.x, to.y}}, paint);
}

void Canvas::box(Vec2 centre, Vec2 size, double degrees, Paint paint) {
  const double c = std::cos(toRadians(degrees));
  const double s = std::sin(toRadians(degrees));
  // Since y grows downward, the sine is negated to turn counter-clockwise on screen: at 90 degrees
  // `across` points up and `down` points right.
  const Vec2 across = Vec2{c, -s} * (size.x / 2);
  const Vec2 down = Vec2{s, c} * (size.y / 2);
  polygon(std::array{centre - across - down, centre + across - down, centre + across + down,
                     centre - across + down},
          paint);
}

}  // namespace talven
