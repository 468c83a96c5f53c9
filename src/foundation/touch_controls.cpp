/*
 * Turns touches into the counters that the keyboard also fills, and draws the buttons on the
 * screen. touchControls goes through the pointers with the counting rule of the current scheme and
 * notes when a button was last touched, which sets how faint the buttons are. drawControlUI later
 * shows the same counters as pressed or raised buttons. Counting and drawing both take their
 * positions from touchSpots, so moving a spot there moves the picture and, for the three-button
 * schemes, the touch area with it.
 */
#include "foundation/touch_controls.h"

#include <initializer_list>

#include "foundation/controls.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr double dimMilliseconds = 2000;
constexpr double dimAlpha = 0.2;
constexpr double homeActionHeight = 150;  // above it, the home's menu fills the screen

// The lower right quarter of the screen.
bool inActionArea(const Game& game, Vec2 pos) {
  const ScreenModel& screen = game.screen;
  // On a screen 640 high, a touch at home must be below y 490 to count, while in other rooms 320
  // is enough.
  if (isHomeRoom(game.stage.room) && pos.y <= screen.rh - homeActionHeight) return false;
  return pos.x >= screen.rw / 2 && pos.y >= screen.rh / 2;
}

// Each of these counts one pointer, and says whether it touches a button.

bool countOnTwoButtons(const Game& game, const Pointer& pointer, InputCounters& counters) {
  if (pointer.held) ++(pointer.pos.x < game.screen.rw / 2 ? counters.numDown : counters.numUp);
  // Checked after each pointer, so the second finger completes the pair: from zero, one finger on
  // each half gives numDown 1, numUp 1 and numRight 1.
  if (counters.numDown > 0 && counters.numUp > 0) ++counters.numRight;
  return pointer.held;
}

bool countOnThreeButtons(const Game& game, const Pointer& pointer, InputCounters& counters) {
  if (!pointer.held) return false;
  if (inActionArea(game, pointer.pos)) {
    // numRight counts only the step of the press, numRightDown the whole time the finger stays.
    if (pointer.pressed) ++counters.numRight;
    ++counters.numRightDown;
    return true;
  }
  if (pointer.pos.x >= game.screen.rw / 2) return false;
  const TouchSpots spots = touchSpots(game);
  const double toFirst = getDist(pointer.pos, spots[0]);
  const double toSecond = getDist(pointer.pos, spots[1]);
  // A touch midway between the two spots chooses neither. With spots at x 120 and 300 on one
  // height, 209 counts as numDown, 211 as numUp and 210 as nothing.
  if (toFirst == toSecond) return false;
  ++(toFirst < toSecond ? counters.numDown : counters.numUp);
  return true;
}

int swappedSlot(const Game& game, int slot, bool swap) {
  // 1 - slot exchanges 0 and 1. The action slot is left out, since the formula fits only those
  // two.
  return swap && slot != actionSlot && isReversed(game.settings.controlScheme) ? 1 - slot : slot;
}

Color darkened(Color color) { return blend(color, black, 0.1); }

}  // namespace

InputCounters readKeys(const Game& game) {
  return {.numDown = checkLeft(game.input),
          .numUp = checkRight(game.input),
          .numRight = checkActionPressed(game),
          .numRightDown = checkActionDown(game)};
}

void drawButtons(const Game& game, Canvas& canvas, std::initializer_list<ButtonFace> faces,
                 const ButtonLook& look) {
  const auto draw = [&](Sprite sprite, double frame, const ButtonFace& face, Color color) {
    canvas.sprite(sprite, face.at,
                  {.frame = frame + (face.pressed ? 1 : 0),
                   .scale = {look.scale, look.scale},
                   .paint = {color, look.alpha}});
  };
  // All the backs are drawn before the first cap, so a back never covers a neighbour's cap. The
  // pressed picture has to be the frame right after the raised one.
  for (const ButtonFace& face : faces) {
    draw(look.back, look.backFrame, face, getBtnBGColor(game, face.backSlot));
  }
  for (const ButtonFace& face : faces) {
    draw(look.cap, look.capFrame, face, getBtnFGColor(game, face.capSlot));
  }
}

TouchSpots touchSpots(const Game& game) {
  const ScreenModel& screen = game.screen;
  // At 1136 by 640 without insets, y is 540 and the action button is at 956, 540. The diagonal
  // layout gives 90, 440 and 210, 540; the other gives 120, 540 and 300, 540.
  const double y = screen.rh - 100 - screen.vy;
  const Vec2 action{screen.rw - 180 - screen.vx, y};
  if (isDiagonal(game.settings.controlScheme)) {
    return {Vec2{90 + screen.vx, y - 100}, Vec2{210 + screen.vx, y}, action};
  }
  return {Vec2{120 + screen.vx, y}, Vec2{300 + screen.vx, y}, action};
}

void TouchOverlay::touchControls(const Game& game, InputCounters& counters) {
  const auto count =
      isDouble(game.settings.controlScheme) ? countOnTwoButtons : countOnThreeButtons;
  const double now = game.stage.milliseconds();
  for (const Pointer& pointer : game.input.pointers) {
    if (count(game, pointer, counters)) touchTime = now;
  }
  // touchTime is empty until the first touch, so the buttons start out solid. They turn faint
  // while in use in a play room, and come back once two seconds pass without a touch.
  const bool inUse = isPlayRoom(game.stage.room) && touchTime && now - *touchTime < dimMilliseconds;
  touchAlpha = game.linLerp(touchAlpha, inUse ? dimAlpha : 1, 0.1);
}

void TouchOverlay::drawControlUI(const Game& game, Canvas& canvas,
                                 const InputCounters& counters) const {
  if (game.stage.view.angle != 0 || !game.settings.uiOn) return;
  const ControlSchemeKind scheme = game.settings.controlScheme;
  // Undoes the movement's swap, so that the button under the finger is the one that sinks.
  const double first = isReversed(scheme) ? counters.numUp : counters.numDown;
  const double second = isReversed(scheme) ? counters.numDown : counters.numUp;
  const TouchSpots spots = touchSpots(game);
  const ButtonLook look{.alpha = touchAlpha};
  if (isDouble(scheme)) {
    // While one half is held, the other shows that it now acts.
    const Vec2 left{game.screen.rw - spots[2].x, spots[2].y};
    // The left button mirrors the action spot: at 1136 wide without insets, 956 becomes 180.
    drawButtons(game, canvas,
                {{.at = left, .backSlot = second > 0 ? actionSlot : 0, .pressed = first >= 1},
                 {.at = spots[2], .backSlot = first > 0 ? actionSlot : 1, .pressed = second >= 1}},
                look);
  } else {
    drawButtons(game, canvas,
                {{.at = spots[0], .backSlot = 0, .pressed = first >= 1},
                 {.at = spots[1], .backSlot = 1, .pressed = second >= 1},
                 {.at = spots[2], .backSlot = actionSlot, .pressed = counters.numRightDown >= 1}},
                look);
  }
}

Color getBtnBGColor(const Game& game, int slot, bool swap) {
  const Palette& p = game.palette;
  slot = swappedSlot(game, slot, swap);
  // at() throws on a slot outside the three colours instead of reading past them.
  if (!game.settings.vorlane) return darkened(std::array{p.color1, p.color2, p.colorRed}.at(slot));
  const Color second = p.colorSchemeLine ? p.color2 : p.shade2;
  return std::array{p.shade1, second, darkened(p.colorRed2)}.at(slot);
}

Color getBtnFGColor(const Game& game, int slot, bool swap) {
  const Palette& p = game.palette;
  slot = swappedSlot(game, slot, swap);
  if (!game.settings.vorlane) return std::array{p.color2, p.color1, p.colorRed}.at(slot);
  // The second cap takes whichever of shade2 and color2 the back in getBtnBGColor does not, so the
  // two stay distinct. Change both functions together.
  return std::array{p.color1, p.colorSchemeLine ? p.shade2 : p.color2, p.colorRed}.at(slot);
}

}  // namespace talven
