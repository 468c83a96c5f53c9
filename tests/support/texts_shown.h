#pragma once

#include <string>
#include <vector>

#include "platform/headless/checking_canvas.h"
#include "session/session.h"

namespace talven {

// The texts of the current picture, in the order in which they are drawn. Throws, as any
// CheckingCanvas does, if the picture holds a number that is not finite.
inline std::vector<std::string> textsShown(const Session& session) {
  struct TextCanvas final : CheckingCanvas {
    void text(std::string_view text, Vec2 at, const TextStyle& style) override {
      CheckingCanvas::text(text, at, style);
      if (!text.empty()) texts.emplace_back(text);
    }
    std::vector<std::string> texts;
  } canvas;
  session.draw(canvas);
  return canvas.texts;
}

}  // namespace talven
