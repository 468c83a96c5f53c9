#include "vorlane/vorl_button.h"

#include "foundation/drawing.h"
#include "foundation/game.h"
#include "foundation/touch_controls.h"

namespace talven {

void vorlDrawButton(const Game& game, Canvas& canvas, const Button& button,
                    std::string_view label) {
  const int slot = button.hover ? 1 : 0;
  const double frame = slot;
  const Color base = getBtnBGColor(game, slot);
  canvas.sprite(sprVorlBtnRoundBG, button.pos, {.frame = frame, .paint = base});
  canvas.sprite(sprVorlBtnRoundFG, button.pos,
                {.frame = frame, .paint = getBtnFGColor(game, slot)});
  if (label.empty()) return canvas.sprite(button.icon, button.capCentre(), {.paint = base});
  constexpr double widestLabel = 100;
  const double scale = std::min(1.0, widestLabel / game.measure(fntVorlScore, label).x);
  canvas.text(label, button.capCentre(), centredText(fntVorlScore, base, scale));
}

}  // namespace talven
