#pragma once

#include <algorithm>
#include <cmath>

#include "platform/vec2.h"

namespace talven {

// The largest rectangle of the display's shape that fits in the middle of a window, in whole
// pixels.
struct Letterbox {
  Letterbox(Vec2 display, Vec2 window) : display(display), window(window) {
    const double scale = std::min(window.x / display.x, window.y / display.y);
    size = {std::max(std::round(display.x * scale), 1.0),
            std::max(std::round(display.y * scale), 1.0)};
    corner = {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
  }

  // The display's pixel at a place given in fractions of the window. A place on a bar counts as
  // the nearest one in the picture, where the touch controls lie.
  Vec2 toDisplay(Vec2 fraction) const {
    return {
        std::clamp((fraction.x * window.x - corner.x) / size.x * display.x, 0.0, display.x - 1),
        std::clamp((fraction.y * window.y - corner.y) / size.y * display.y, 0.0, display.y - 1)};
  }

  Vec2 display;
  Vec2 window;
  Vec2 corner;  // top left
  Vec2 size;
};

}  // namespace talven
