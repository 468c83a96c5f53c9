/*
 * Describes flat shapes by up to four edges and gives each edge as a ramp of pixel coverage.
 * `ring`, `slice` and `polygon` set the edges, `closeSeams` and `hollowUnder` may adjust them, and
 * `ramps` then measures them from the point that `anchor` picks. An unused line keeps its infinite
 * offset and so bounds nothing, which lets the same code serve figures with fewer edges.
 * `hollowUnder` compares lines exactly, so close the seams of both figures before it or of
 * neither.
 */
#include "platform/render/figure.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace talven::render {
namespace {

// How far a smoothed edge, moved out to close a seam, can reach beyond its shape.
constexpr double fringe = 1.5;
// An edge that is more pixels away than this is off every screen.
constexpr double farAway = 1e6;

Bounds withFringe(const Bounds& bounds) {
  return {bounds.min - Vec2{fringe, fringe}, bounds.max + Vec2{fringe, fringe}};
}

EdgeRamp outsideOf(const EdgeRamp& ramp) { return {1 - ramp.value, ramp.slope * -1, -ramp.bend}; }

// Linear in the square of the distance from the centre, which gives the disc its exact area.
EdgeRamp discRamp(Vec2 centre, double radius, Vec2 anchor) {
  const Vec2 toCentre = centre - anchor;
  const double distance = length(toCentre);
  if (radius <= 0 || distance - radius > farAway) return {.value = 0};
  if (radius - distance > farAway) return {.value = 1};
  const double bend = 0.5 / std::max(radius, 1.0);
  // At the rim this is 0.5 and changes by about 1 per pixel: for radius 10, a distance of 9.5
  // gives 0.99 and 10.5 gives -0.01. The product avoids subtracting two huge squares. Both forms
  // agree at radius 1.
  const double value = radius < 1 ? radius - bend * distance * distance
                                  : 0.5 + bend * (radius - distance) * (radius + distance);
  return {value, toCentre * (2 * bend), bend};
}

}  // namespace

Bounds Bounds::around(std::span<const Vec2> points) {
  Bounds bounds{points[0], points[0]};
  for (const Vec2 p : points) {
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
  }
  return bounds;
}

Bounds Bounds::within(const Bounds& other) const {
  // Bounds that do not overlap come out with a minimum beyond the maximum, which `isEmpty`
  // reports.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Figure::Line Figure::Line::through(Vec2 point, Vec2 normal) {
  return {normal, -dot(normal, point)};
}

Figure Figure::ring(Vec2 centre, double inner, double outer) {
  Figure figure;
  figure.bounds_ = withFringe({centre - Vec2{outer, outer}, centre + Vec2{outer, outer}});
  figure.round_ = true;
  figure.centre_ = centre;
  figure.inner_ = inner;
  figure.outer_ = outer;
  return figure;
}

Figure Figure::slice(Vec2 centre, double radius, double start, double span) {
  Figure figure = ring(centre, 0, radius);
  if (span >= twoPi) return figure;
  figure.span_ = span;
  figure.reflex_ = span > pi;
  figure.pinched_ = std::cos(span) > 0;
  const double end = start + span;
  // Both normals point into the slice: from 0 over a quarter turn they are (0, 1) and (1, 0).
  figure.lines_[2] = Line::through(centre, {-std::sin(start), std::cos(start)});
  figure.lines_[3] = Line::through(centre, {std::sin(end), -std::cos(end)});
  return figure;
}

Figure Figure::polygon(std::span<const Vec2> corners) {
  const std::size_t count = corners.size();
  assert(count == 3 || count == 4);
  const double area = cross(corners[2] - corners[0], corners[count - 1] - corners[1]) / 2;
  Figure figure;
  if (area == 0 || !std::isfinite(area)) return figure;

  std::array<Line, 4> sides{};
  std::size_t shortest = 0;
  const auto side = [&](std::size_t i) { return corners[(i + 1) % count] - corners[i]; };
  for (std::size_t i = 0; i < count; ++i) {
    const double size = length(side(i));
    if (size < length(side(shortest))) shortest = i;
    // A repeated corner gives a side without direction. Its line stays unbounded, so such a
    // quadrilateral acts as a triangle.
    if (size == 0) continue;
    // The area's sign tells the winding, and dividing by a size of that sign turns the normal
    // inward for either one.
    sides[i] = Line::through(corners[i], Vec2{-side(i).y, side(i).x} / std::copysign(size, area));
  }
  if (count == 4) {
    figure.lines_ = {sides[0], sides[2], sides[1], sides[3]};
  } else {
    // The two longer sides of a triangle come closest to facing each other, so they take the first
    // pair. The fourth line stays unbounded.
    figure.lines_ = {sides[(shortest + 1) % 3], sides[(shortest + 2) % 3], sides[shortest]};
  }
  figure.bounds_ = withFringe(Bounds::around(corners));
  return figure;
}

void Figure::closeSeams() {
  // Figures are moved out once, however often this is called.
  if (std::exchange(seamsClosed_, true)) return;
  // Less for a sliver, which would otherwise never be thinner than a pixel.
  const double growth = std::min(0.5, 2 * span_);
  for (Line& line : lines_) line.offset += growth;
}

void Figure::hollowUnder(const Figure& cover) {
  if (span_ < twoPi && centre_ == cover.centre_ && lines_ == cover.lines_) {
    // The hole stops short of the cover's rim, so that colour remains under its smoothed edge:
    // radius 30 under a cover of 20 is hollowed to 18.5. A larger hole is kept.
    inner_ = std::max(inner_, std::min(outer_, cover.outer_) - fringe);
  }
}

double Figure::depthAt(Vec2 point) const {
  const double third = lines_[2].depthAt(point);
  const double fourth = lines_[3].depthAt(point);
  // Past half a turn a point is inside when it is on the inner side of either line, otherwise it
  // must be inside both.
  const double depth = reflex_ ? std::max(third, fourth) : std::min(third, fourth);
  if (!round_) return std::min({depth, lines_[0].depthAt(point), lines_[1].depthAt(point)});
  const double distance = length(point - centre_);
  const double inDisc = std::min(depth, outer_ - distance);
  return inner_ > 0 ? std::min(inDisc, distance - inner_) : inDisc;
}

Vec2 Figure::anchor(const Bounds& screen) const {
  const Vec2 point = round_ ? centre_ : bounds_.min;
  return {std::clamp(point.x, screen.min.x, screen.max.x),
          std::clamp(point.y, screen.min.y, screen.max.y)};
}

std::array<EdgeRamp, 4> Figure::ramps(Vec2 anchor) const {
  std::array<EdgeRamp, 4> ramps;
  for (std::size_t i = 0; i < ramps.size(); ++i) {
    // A pixel centred on the line is half covered, hence 0.5. The clamp also turns the infinite
    // offset of an unused line into a finite number that still means full coverage.
    ramps[i] = {0.5 + std::clamp(lines_[i].depthAt(anchor), -farAway, farAway), lines_[i].normal};
  }
  if (round_) {
    ramps[0] = discRamp(centre_, std::max(outer_, 1.0), anchor);
    // The hole grows in the same proportion as a tiny disc does: radii 0.25 and 0.5 are drawn as
    // 0.5 and 1.
    ramps[1] = outsideOf(discRamp(centre_, inner_ / std::min(outer_, 1.0), anchor));
  }
  if (reflex_) {
    // These ramps now describe the wedge that is left out, so whoever combines them must check
    // `isReflex`.
    ramps[2] = outsideOf(ramps[2]);
    ramps[3] = outsideOf(ramps[3]);
  }
  return ramps;
}

// The ratio of the true area to the drawn one: radius 0.5 is drawn with radius 1 at a quarter of
// the strength.
double Figure::opacity() const { return round_ && outer_ < 1 ? outer_ * outer_ : 1; }

}  // namespace talven::render
