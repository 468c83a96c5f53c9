/*
 * Finds the room position under a display pixel by scaling it into the view and then undoing the
 * view's turn.
 */
#include "platform/view.h"

#include <cmath>

namespace talven {

Vec2 View::toRoom(Vec2 pixel, Vec2 display) const {
  if (display.x <= 0 || display.y <= 0) display = size;
  const Vec2 unturned = pos + Vec2{pixel.x * (size.x / display.x), pixel.y * (size.y / display.y)};
  if (angle == 0) return unturned;
  const Vec2 d = unturned - centre();
  const double c = std::cos(toRadians(angle));
  const double s = std::sin(toRadians(angle));
  // At 90 degrees an offset of (1, 0) becomes (0, -1).
  return centre() + Vec2{d.x * c + d.y * s, d.y * c - d.x * s};
}

}  // namespace talven
