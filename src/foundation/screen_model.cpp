/*
 * Fits the reference area to the display's shape by growing one side.
 */
#include "foundation/screen_model.h"

#include <cmath>

namespace talven {

ScreenModel makeScreenModel(Vec2 display, Vec2 insets) {
  ScreenModel screen{.vx = insets.x, .vy = insets.y};
  if (display.x > 0 && display.y > 0) {
    const double aspect = display.x / display.y;
    const double referenceAspect = referenceSize.x / referenceSize.y;
    // A display of 2000 by 1000 has aspect 2, so rw becomes 1280 and drw 72, while rh stays 640.
    if (aspect > referenceAspect) screen.rw = referenceSize.y * aspect;
    if (aspect < referenceAspect) screen.rh = referenceSize.x / aspect;
  }
  screen.drw = (screen.rw - referenceSize.x) / 2;
  screen.drh = (screen.rh - referenceSize.y) / 2;
  screen.HYPOTSIZE = std::sqrt(screen.rw * screen.rw + screen.rh * screen.rh);
  return screen;
}

}  // namespace talven
