#pragma once

#include "platform/canvas.h"

namespace talven {

// Draws nothing, and throws std::domain_error when it is handed a number that is not finite.
class CheckingCanvas : public Canvas {
 public:
  void begin(const View& view, Color background) override;
  void disc(Vec2 centre, double radius, Paint paint) override;
  void slice(Vec2 centre, double radius, double start, double span, Paint paint) override;
  void ring(Vec2 centre, double inner, double outer, Paint paint) override;
  void polygon(std::span<const Vec2> corners, Paint paint) override;
  void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) override;
  void text(std::string_view text, Vec2 at, const TextStyle& style) override;
};

}  // namespace talven
