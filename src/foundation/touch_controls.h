#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "platform/color.h"
#include "platform/sprites.h"
#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;

// What the player asks of a walking character in one step, from every device.
struct InputCounters {
  double numDown = 0;    // to the left
  double numUp = 0;      // to the right
  int numRight = 0;      // the action, pressed
  int numRightDown = 0;  // the action, held
};

// The keyboard's and the gamepad's share.
InputCounters readKeys(const Game& game);

// The centres of the two movement buttons and the action button. Menus put theirs there too.
using TouchSpots = std::array<Vec2, 3>;
TouchSpots touchSpots(const Game& game);

// The overlay of on-screen buttons. It fades in, and dims while it is being used in play.
struct TouchOverlay {
  double touchAlpha = 0;
  std::optional<double> touchTime;  // milliseconds; the last touch on a button

  // Adds this step's touches to the counters, and fades.
  void touchControls(const Game& game, InputCounters& counters);
  // Takes the counters as `movePlayer` left them.
  void drawControlUI(const Game& game, Canvas& canvas, const InputCounters& counters) const;
};

inline constexpr int actionSlot = 2;

// One button as the overlay shows it: a base in the background colour of a slot, and a cap in the
// symbol colour of a slot.
struct ButtonFace {
  Vec2 at;
  int backSlot = 0;
  int capSlot = backSlot;
  bool pressed = false;
};

// What the buttons are drawn with. A pressed button shows the frames after these.
struct ButtonLook {
  Sprite back = sprBtnBG;
  Sprite cap = sprBtnFG;
  double backFrame = 0;
  double capFrame = 0;
  double scale = 1;
  double alpha = 1;
};

// Every base first, and then the caps, so that no base covers a cap.
void drawButtons(const Game& game, Canvas& canvas, std::initializer_list<ButtonFace> faces,
                 const ButtonLook& look = {});

// The colours of button slots 0 and 1 (movement) and 2 (action). Each colour stays with one
// direction, so a reversed scheme swaps the first two, unless `swap` is off.
Color getBtnBGColor(const Game& game, int slot, bool swap = true);
Color getBtnFGColor(const Game& game, int slot, bool swap = true);

}  // namespace talven
