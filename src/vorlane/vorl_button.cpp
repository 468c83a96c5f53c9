/*
 * Draws a round menu button, with its parts scaled by its radius and its icon or label set on the
 * cap.
 */
#include "vorlane/vorl_button.h"

#include "foundation/drawing.h"
#include "foundation/game.h"
#include "foundation/touch_controls.h"

namespace talven {

// Half the default radius gives 0.5.
double buttonScale(const Button& button) { return button.r / Button{}.r; }

Vec2 capCentre(const Button& button) {
  // The cap's offset from the button's position shrinks with the button.
  return button.pos + (button.capCentre() - button.pos) * buttonScale(button);
}

void vorlDrawButton(const Game& game, Canvas& canvas, const Button& button,
                    std::string_view label) {
  const int slot = button.hover ? 1 : 0;
  const double frame = slot;
  const double scale = buttonScale(button);
  const Color base = getBtnBGColor(game, slot);
  canvas.sprite(sprVorlBtnRoundBG, button.pos,
                {.frame = frame, .scale = {scale, scale}, .paint = base});
  canvas.sprite(sprVorlBtnRoundFG, button.pos,
                {.frame = frame, .scale = {scale, scale}, .paint = getBtnFGColor(game, slot)});
  if (label.empty()) {
    return canvas.sprite(button.icon, capCentre(button), {.scale = {scale, scale}, .paint = base});
  }
  constexpr double widestLabel = 100;
  // A label 200 wide is drawn at half size; one of 100 or less keeps its size.
  const double fit = std::min(1.0, widestLabel / game.measure(fntVorlScore, label).x);
  canvas.text(label, capCentre(button), centredText(fntVorlScore, base, scale * fit));
}

}  // namespace talven
