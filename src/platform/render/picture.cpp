/*
 * Records a frame as a list of marks in drawing order, with everything already converted from the
 * view to pixels. `begin` sets up the conversion and empties the list, so it has to come before
 * the frame's drawing calls. Discs, slices, rings and polygons become figures, sprites and glyphs
 * become stamps, and whatever is too faint or off the screen is dropped on the way in. The last
 * mark is also remembered, so that an opaque shape can be fitted to the one before it.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <cmath>

namespace talven::render {
namespace {

// Anything fainter would not change an 8-bit colour.
constexpr double faintest = 0.5 / 255;

bool isOpaque(Paint paint) { return paint.alpha >= 1; }
bool isFinite(Vec2 v) { return std::isfinite(v.x + v.y); }

Color tinted(Color color, Color tint) {
  // Adding 127 rounds to the nearest value: 200 tinted by 128 gives 100, and a tint of 255 changes
  // nothing.
  const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b)};
}

bool shareASide(std::span<const Vec2> a, std::span<const Vec2> b) {
  // Compares exactly, which works because equal points go through the same conversion and come out
  // equal.
  const auto isInB = [b](Vec2 corner) { return std::ranges::find(b, corner) != b.end(); };
  return std::ranges::count_if(a, isInB) == 2;
}

}  // namespace

void Picture::begin(const View& view, Color background) {
  // For 1280 by 720 pixels and a view of 640 by 480, the screen is 1280 by 960. A view without
  // width gives no finite height, and so a screen of height 0.
  const double height = pixels_.x * view.size.y / view.size.x;
  screen_ = {{}, {pixels_.x, std::isfinite(height) ? std::abs(height) : 0}};
  viewCentre_ = view.centre();
  zoom_ = pixels_.x / std::abs(view.size.x);
  // A negative width counts as half a turn, since the zoom takes only its magnitude.
  turn_ = toRadians(view.angle) + (view.size.x < 0 ? pi : 0);
  unitX_ = Vec2{std::cos(turn_), std::sin(turn_)} * zoom_;
  background_ = background;
  marks_.clear();
  // Must go together with the marks: `addPolygon` takes corners found here as proof that the last
  // mark is a figure.
  lastCorners_.clear();
}

void Picture::disc(Vec2 centre, double radius, Paint paint) { ring(centre, 0, radius, paint); }

void Picture::slice(Vec2 centre, double radius, double start, double span, Paint paint) {
  // Written as a negated test so that NaN, which fails every comparison, is turned away too.
  if (!(radius > 0 && span > 0 && std::isfinite(start) && isFinite(centre))) return;
  Figure figure = Figure::slice(toPixels(centre), radius * zoom_, start + turn_, span);
  if (isOpaque(paint)) {
    figure.closeSeams();
    // Has to happen before `addFigure`, after which the last figure could be this slice itself.
    if (Figure* below = lastFigure()) below->hollowUnder(figure);
  }
  addFigure(figure, paint);
}

void Picture::ring(Vec2 centre, double inner, double outer, Paint paint) {
  if (!(outer > std::max(inner, 0.0) && isFinite(centre))) return;
  addFigure(Figure::ring(toPixels(centre), inner * zoom_, outer * zoom_), paint);
}

void Picture::polygon(std::span<const Vec2> corners, Paint paint) {
  // As a fan of pieces with four corners, the last of which may have three.
  for (std::size_t first = 1; first + 1 < corners.size(); first += 2) {
    // Five corners give the pieces 0 1 2 3 and 0 3 4. Neighbouring pieces share two corners, by
    // which `addPolygon` knows them.
    const std::size_t more = std::min<std::size_t>(3, corners.size() - first);
    std::array<Vec2, 4> piece{toPixels(corners[0])};
    for (std::size_t i = 0; i < more; ++i) piece[i + 1] = toPixels(corners[first + i]);
    addPolygon(std::span(piece).first(more + 1), paint);
  }
}

void Picture::sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) {
  const Axes axes = axesAt(at, style.scale, style.degrees);
  for (const AtlasQuad& layer : atlas_.layers(sprite, style.frame)) {
    addStamp(layer, axes, style.paint);
  }
}

void Picture::text(std::string_view text, Vec2 at, const TextStyle& style) {
  const Axes axes = axesAt(at, {style.scale, style.scale}, style.degrees);
  for (const PlacedGlyph& glyph : atlas_.layOut(style.font, text, style.halign, style.valign)) {
    const Vec2 pen = axes.origin + axes.x * glyph.pen.x + axes.y * glyph.pen.y;
    addStamp(*glyph.quad, {pen, axes.x * glyph.scale, axes.y * glyph.scale}, style.paint);
  }
}

Vec2 Picture::toPixels(Vec2 point) const {
  const Vec2 offset = point - viewCentre_;
  // The y axis is the x axis after a quarter turn. With a zoom of 2 and no turn, a point 3 right
  // of the view's centre and 1 down lands 6 and 2 pixels from the middle of the screen.
  return screen_.max / 2 + unitX_ * offset.x + Vec2{-unitX_.y, unitX_.x} * offset.y;
}

Picture::Axes Picture::axesAt(Vec2 at, Vec2 scale, double degrees) const {
  const double angle = turn_ - toRadians(degrees);
  const Vec2 x = Vec2{std::cos(angle), std::sin(angle)} * zoom_;
  return {toPixels(at), x * scale.x, Vec2{-x.y, x.x} * scale.y};
}

void Picture::addPolygon(std::span<const Vec2> corners, Paint paint) {
  Figure figure = Figure::polygon(corners);
  if (isOpaque(paint) && shareASide(corners, lastCorners_)) {
    lastFigure()->closeSeams();
    figure.closeSeams();
  }
  const std::size_t before = marks_.size();
  addFigure(figure, paint);
  // If the figure was dropped, the old corners still describe the last mark and stay. If it was
  // added, `addFigure` has cleared them, so they are set only afterwards.
  if (isOpaque(paint) && marks_.size() > before) {
    lastCorners_.assign(corners.begin(), corners.end());
  }
}

void Picture::addFigure(const Figure& figure, Paint paint) {
  paint.alpha = std::min(paint.alpha, 1.0) * figure.opacity();
  const Bounds bounds = figure.bounds().within(screen_);
  if (!(paint.alpha > faintest) || bounds.isEmpty()) return;
  marks_.push_back({figure, paint, bounds});
  lastCorners_.clear();
}

void Picture::addStamp(const AtlasQuad& quad, const Axes& axes, Paint paint) {
  const Stamp stamp(quad, axes.origin + axes.x * quad.left + axes.y * quad.top,
                    axes.x / quad.texelsPerUnit, axes.y / quad.texelsPerUnit);
  const std::array corners = stamp.corners();
  // Beyond this many pixels a double can no longer tell one from the next.
  constexpr double largest = 1e16;
  if (!(length(corners[2] - corners[0]) < largest)) return;

  // A sprite of a few pixels hits or misses their centres by chance, so it fades as it shrinks.
  constexpr double fadeBelow = 4;
  // A stamp whose longer side is 2 pixels gets half its alpha, and one scaled to nothing gets 0
  // and is dropped below.
  const double size = stamp.pixelsPerTexel() * std::max(quad.width, quad.height);
  const double alpha = std::min(paint.alpha, 1.0) * std::min(size / fadeBelow, 1.0);
  const Bounds bounds = Bounds::around(corners).within(screen_);
  if (!(alpha > faintest) || bounds.isEmpty()) return;
  marks_.push_back({stamp, {tinted(quad.color, paint.color), alpha}, bounds});
  lastCorners_.clear();
}

// The pointer leads into `marks_`, so it holds only until the next mark is added.
Figure* Picture::lastFigure() {
  return marks_.empty() ? nullptr : std::get_if<Figure>(&marks_.back().shape);
}

}  // namespace talven::render
