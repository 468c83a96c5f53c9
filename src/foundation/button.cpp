/*
 * Turns touches and the action key into button presses. updateHover() keeps `hover`, which the key
 * press, the sunken cap and the colours all depend on, and take() reports a press together with
 * its click.
 */
#include "foundation/button.h"

#include <algorithm>

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

// `state` selects which flag of the pointer counts. The edge is outside: with r = 76, an offset of
// 75 hits and 76 does not.
bool anyPointerOn(const Button& button, const Input& input, bool Switch::*state) {
  return std::ranges::any_of(input.pointers, [&](const Pointer& pointer) {
    const Vec2 offset = pointer.pos - button.pos;
    return pointer.*state && std::abs(offset.x) < button.r && std::abs(offset.y) < button.r;
  });
}

}  // namespace

bool Button::checkButtonDown(const Input& input) const {
  return anyPointerOn(*this, input, &Switch::held);
}

bool Button::checkButtonReleased(const Input& input) const {
  return anyPointerOn(*this, input, &Switch::released);
}

void Button::updateHover(Game& game) {
  const bool down = checkButtonDown(game.input);
  if (down && !hover) playSound(game, sndHover);
  hover = down;
}

bool Button::isPressed(const Game& game) const {
  return checkButtonReleased(game.input) || (hover && checkActionPressed(game));
}

// Nothing is used up, so a second call in the same step returns true and clicks again.
bool Button::take(Game& game) const {
  const bool taken = isPressed(game);
  if (taken) playSound(game, sndButton);
  return taken;
}

void Button::drawButton(const Game& game, Canvas& canvas) const {
  // Hovering swaps the two looks, and the partner core swaps them once more. The icon takes the
  // opposite colour to stay visible on the cap.
  const bool lightCap = checkLvlPartner(game.core) != hover;
  canvas.sprite(lightCap ? sprBtnColor2 : sprBtnColor1, pos, {.frame = hover ? 1.0 : 0.0});
  canvas.sprite(icon, capCentre(), {.paint = game.palette.getColor(!lightCap)});
}

}  // namespace talven
