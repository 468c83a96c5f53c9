#pragma once

#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/render/figure.h"
#include "platform/render/stamp.h"

namespace talven::render {

// One thing drawn.
struct Mark {
  std::variant<Figure, Stamp> shape;
  Paint paint;
  Bounds bounds;  // of its part on the screen
};

// The canvas that a renderer draws from: it takes everything through the view, in double, and
// keeps what may show, in order.
class Picture final : public Canvas {
 public:
  Picture(const Atlas& atlas, Vec2 pixels) : atlas_(atlas), pixels_(pixels) {}

  // Holds from the next `begin`.
  void resize(Vec2 pixels) { pixels_ = pixels; }

  void begin(const View& view, Color background) override;
  void disc(Vec2 centre, double radius, Paint paint) override;
  void slice(Vec2 centre, double radius, double start, double span, Paint paint) override;
  void ring(Vec2 centre, double inner, double outer, Paint paint) override;
  void polygon(std::span<const Vec2> corners, Paint paint) override;
  void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) override;
  void text(std::string_view text, Vec2 at, const TextStyle& style) override;

  Vec2 pixels() const { return pixels_; }
  // What the marks are placed in: as wide as `pixels`, but of the view's shape, so that circles
  // are round in it. It is stretched over the pixels when the two shapes differ.
  const Bounds& screen() const { return screen_; }
  Color background() const { return background_; }
  std::span<const Mark> marks() const { return marks_; }

 private:
  // Where a sprite or a text has its origin and its unit steps, in pixels.
  struct Axes {
    Vec2 origin;
    Vec2 x;
    Vec2 y;
  };

  Vec2 toPixels(Vec2 point) const;
  Axes axesAt(Vec2 at, Vec2 scale, double degrees) const;
  void addPolygon(std::span<const Vec2> corners, Paint paint);
  void addFigure(const Figure& figure, Paint paint);
  void addStamp(const AtlasQuad& quad, const Axes& axes, Paint paint);
  Figure* lastFigure();

  const Atlas& atlas_;
  Vec2 pixels_;
  Bounds screen_{{}, pixels_};
  Vec2 viewCentre_;
  double zoom_ = 1;   // pixels per unit
  double turn_ = 0;   // radians, clockwise
  Vec2 unitX_{1, 0};  // the room's x axis in pixels
  Color background_;
  std::vector<Mark> marks_;
  // The corners of the last mark, when that is an opaque polygon.
  std::vector<Vec2> lastCorners_;
};

}  // namespace talven::render
