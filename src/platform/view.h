#pragma once

#include "platform/vec2.h"

namespace talven {

// The camera: the rectangle of the room that fills the display.
struct View {
  Vec2 pos;          // top left, before turning
  Vec2 size{1, 1};   // anything from 1e-4 to 1e10 units
  double angle = 0;  // degrees; the picture turns clockwise about the view's centre

  Vec2 centre() const { return pos + size / 2; }

  // The place in the room that shows at `pixel` of a display of the given size.
  Vec2 toRoom(Vec2 pixel, Vec2 display) const;
};

}  // namespace talven
