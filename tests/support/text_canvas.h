#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace talven {

// Keeps the texts of a picture that can be seen, and nothing else.
class TextCanvas final : public Canvas {
 public:
  struct Text {
    std::string text;
    Vec2 at;
    TextStyle style;
  };

  void begin(const View&, Color) override { texts.clear(); }
  void disc(Vec2, double, Paint) override {}
  void slice(Vec2, double, double, double, Paint) override {}
  void ring(Vec2, double, double, Paint) override {}
  void polygon(std::span<const Vec2>, Paint) override {}
  void sprite(Sprite, Vec2, const SpriteStyle&) override {}
  void text(std::string_view text, Vec2 at, const TextStyle& style) override {
    if (style.paint.alpha > 0) texts.push_back({std::string(text), at, style});
  }

  // All of them in the order drawn, with nothing between.
  std::string joined() const {
    std::string all;
    for (const Text& each : texts) all += each.text;
    return all;
  }

  std::vector<Text> texts;
};

}  // namespace talven
