/*
 * Serves as a canvas that validates instead of drawing. Each call passes its numbers to `check`,
 * which throws at the first call holding a NaN or an infinity.
 */
#include "platform/headless/checking_canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace talven {
namespace {

// The message lists the numbers in argument order, good ones included, so that the bad one can be
// placed: "Drew a disc with 1.000000 inf 5.000000 1.000000".
void check(std::string_view what, std::initializer_list<double> numbers) {
  if (std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); })) return;
  std::string message = "Drew " + std::string{what} + " with";
  for (const double number : numbers) message += " " + std::to_string(number);
  throw std::domain_error(message);
}

}  // namespace

void CheckingCanvas::begin(const View& view, Color) {
  check("a view", {view.pos.x, view.pos.y, view.size.x, view.size.y, view.angle});
}

void CheckingCanvas::disc(Vec2 centre, double radius, Paint paint) {
  check("a disc", {centre.x, centre.y, radius, paint.alpha});
}

void CheckingCanvas::slice(Vec2 centre, double radius, double start, double span, Paint paint) {
  check("a slice", {centre.x, centre.y, radius, start, span, paint.alpha});
}

void CheckingCanvas::ring(Vec2 centre, double inner, double outer, Paint paint) {
  // An outer radius of positive infinity is allowed, so `inner` stands in for it in the check. NaN
  // and negative infinity still fail.
  const bool endless = std::isinf(outer) && outer > 0;
  check("a ring", {centre.x, centre.y, inner, endless ? inner : outer, paint.alpha});
}

void CheckingCanvas::polygon(std::span<const Vec2> corners, Paint paint) {
  // Checked corner by corner, so the message shows just the bad one. With no corners, `alpha` goes
  // unchecked.
  for (const Vec2 corner : corners) check("a polygon", {corner.x, corner.y, paint.alpha});
}

void CheckingCanvas::sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) {
  check(nameOf(sprite),
        {at.x, at.y, style.frame, style.scale.x, style.scale.y, style.degrees, style.paint.alpha});
}

void CheckingCanvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
  check(text, {at.x, at.y, style.scale, style.degrees, style.paint.alpha});
}

}  // namespace talven
