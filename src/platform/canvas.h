#pragma once

#include <span>
#include <string_view>

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/sprites.h"
#include "platform/vec2.h"
#include "platform/view.h"

namespace talven {

// A colour with its opacity. A plain Color converts to an opaque Paint.
struct Paint {
  constexpr Paint(Color color = white, double alpha = 1) : color(color), alpha(alpha) {}

  Color color;
  double alpha;  // held to 0..1 when drawn
};

struct SpriteStyle {
  double frame = 0;    // rounded down, and wrapped into the sprite's frames
  Vec2 scale{1, 1};    // negative mirrors
  double degrees = 0;  // counter-clockwise on screen
  Paint paint;
};

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
  Font font{};
  Paint paint;
  HAlign halign = HAlign::left;  // of each line
  VAlign valign = VAlign::top;   // of all the line boxes together
  double scale = 1;
  double degrees = 0;  // counter-clockwise on screen, about the anchor
};

// What the game draws on, in room coordinates, each shape over those before it. Angles are radians
// that grow clockwise on screen unless they are called degrees. A radius of 0 or less draws
// nothing.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Starts a picture.
  virtual void begin(const View& view, Color background) = 0;

  virtual void disc(Vec2 centre, double radius, Paint paint) = 0;
  // The part of a disc from angle `start` over `span` (0 to 2 pi). Opaque slices that meet show no
  // seam, nor does one drawn straight over a larger one of the same angles.
  virtual void slice(Vec2 centre, double radius, double start, double span, Paint paint) = 0;
  // Between two circles. An infinite `outer` covers everything outside `inner`.
  virtual void ring(Vec2 centre, double inner, double outer, Paint paint) = 0;
  // A convex polygon, wound either way.
  virtual void polygon(std::span<const Vec2> corners, Paint paint) = 0;
  virtual void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) = 0;
  // "#" breaks the line.
  virtual void text(std::string_view text, Vec2 at, const TextStyle& style) = 0;

  // The half of a disc that lies toward `angle`.
  void halfDisc(Vec2 centre, double radius, double angle, Paint paint);
  // Between two opposite corners.
  void rect(Vec2 from, Vec2 to, Paint paint);
  // Turned about its centre, counter-clockwise.
  void box(Vec2 centre, Vec2 size, double degrees, Paint paint);
};

}  // namespace talven
