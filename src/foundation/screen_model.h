#pragma once

#include "platform/vec2.h"

namespace talven {

// The area that every screen is laid out for.
inline constexpr Vec2 referenceSize{1136, 640};

// The size of every room: the reference area, grown in one direction to the display's shape.
struct ScreenModel {
  double rw = referenceSize.x;
  double rh = referenceSize.y;
  double drw = 0;  // margins that centre the reference area
  double drh = 0;
  double vx = 0;  // insets of the host's safe area
  double vy = 0;
  double HYPOTSIZE = 0;  // the diagonal

  double WRATIO() const { return rw / rh; }
  double HRATIO() const { return rh / rw; }
  Vec2 size() const { return {rw, rh}; }
  Vec2 centre() const { return {rw / 2, rh / 2}; }
  Vec2 margins() const { return {drw, drh}; }
};

ScreenModel makeScreenModel(Vec2 display, Vec2 insets);

}  // namespace talven
