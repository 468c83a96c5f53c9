/*
 * Builds every shape as a bounding box plus a function that gives the signed distance at a point.
 * Each operation captures copies of its operands in a new function and works out new bounds, so
 * nothing is measured until distance() is called, and that call then runs down through the nested
 * functions. The constructor alone decides emptiness, from the bounds. Unions and cuts also use
 * the bounds to skip costly operands, so bounds that were too tight would make ink vanish.
 */
#include "art/shape.h"

#include <algorithm>
#include <utility>

namespace talven::art {
namespace {

struct Edge {
  Vec2 from, to;
};

Bounds around(Vec2 centre, Vec2 radii) { return {centre - radii, centre + radii}; }

// The box round all four mapped corners, because a turn or a mirroring can make any of them the
// outermost.
Bounds mapCorners(const Bounds& bounds, const auto& map) {
  Bounds mapped = around(map(bounds.min), {});
  for (const Vec2 corner :
       {bounds.max, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}}) {
    mapped = mapped.joined(around(map(corner), {}));
  }
  return mapped;
}

// A minimum that dips where the two values are close: by reach / 4 when they are equal, fading to
// nothing once they differ by `reach`. With a = b = 0 and reach 8 it gives -2. `reach` must be
// positive, as it is a divisor.
double smoothMin(double a, double b, double reach) {
  const double overlap = std::max(reach - std::abs(a - b), 0.0) / reach;
  return std::min(a, b) - overlap * overlap * reach / 4;
}

double squaredDistance(const Edge& edge, Vec2 p) {
  const Vec2 along = edge.to - edge.from;
  const Vec2 offset = p - edge.from;
  // The clamp makes points beyond either end measure to that end. The edge must have some length,
  // or this divides by zero.
  const Vec2 gap = offset - along * std::clamp(dot(offset, along) / dot(along, along), 0.0, 1.0);
  return dot(gap, gap);
}

bool encloses(const std::vector<Edge>& edges, Vec2 p) {
  int winding = 0;
  for (const auto& [from, to] : edges) {
    // Counting an end on p's level as above it on both sides of this test means that a corner
    // shared by two edges is not counted twice. Level edges drop out too.
    if ((from.y <= p.y) == (to.y <= p.y)) continue;
    const bool downward = to.y > from.y;
    // Only edges to the right of p count, by their direction. Loops that overlap in the same
    // direction add up and stay filled; a hole has to run the opposite way.
    if ((cross(to - from, p - from) > 0) == downward) winding += downward ? 1 : -1;
  }
  return winding != 0;
}

// The hull of two discs.
class Taper {
 public:
  Taper(Vec2 from, double fromRadius, Vec2 to, double toRadius)
      : from_(from), span_(length(to - from)), fromRadius_(fromRadius), toRadius_(toRadius) {
    // Coinciding centres have no axis to divide out, so the larger disc stands for both and the
    // default axis and normal serve.
    if (span_ == 0) {
      fromRadius_ = toRadius_ = std::max(fromRadius, toRadius);
      return;
    }
    axis_ = (to - from) / span_;
    // The normal of the straight side that touches both discs. Radii 5 and 2 at a span of 5 give
    // slope 0.6 and normal (0.8, 0.6). The clamp keeps the square root real when one disc holds
    // the other.
    const double slope = std::clamp((fromRadius - toRadius) / span_, -1.0, 1.0);
    normal_ = {std::sqrt(1 - slope * slope), slope};
  }

  Bounds bounds() const {
    return around(from_, {fromRadius_, fromRadius_})
        .joined(around(from_ + axis_ * span_, {toRadius_, toRadius_}));
  }

  double distance(Vec2 p) const {
    // Folds the two mirror-image halves together: x is the distance from the axis, y the way along
    // it. `along` then runs down the straight side, from 0 where it leaves the first disc to
    // normal_.x * span_ where it meets the second, and so picks the disc or side to measure to.
    const Vec2 local{std::abs(cross(axis_, p - from_)), dot(axis_, p - from_)};
    const double along = cross(normal_, local);
    if (along < 0) return length(local) - fromRadius_;
    if (along >= normal_.x * span_) return length(local - Vec2{0, span_}) - toRadius_;
    return dot(local, normal_) - fromRadius_;
  }

 private:
  Vec2 from_, axis_{0, 1}, normal_{1, 0};
  double span_, fromRadius_, toRadius_;
};

// One flat loop is several times faster than a tree of unions.
Shape unionOf(const std::vector<Taper>& tapers) {
  Bounds bounds = tapers.front().bounds();
  for (const Taper& piece : tapers) bounds = bounds.joined(piece.bounds());
  return {bounds, [tapers](Vec2 p) {
            double nearest = HUGE_VAL;
            for (const Taper& piece : tapers) nearest = std::min(nearest, piece.distance(p));
            return nearest;
          }};
}

}  // namespace

double Bounds::distance(Vec2 p) const {
  const double x = std::max(std::max(min.x - p.x, p.x - max.x), 0.0);
  const double y = std::max(std::max(min.y - p.y, p.y - max.y), 0.0);
  return length({x, y});
}

Bounds Bounds::grown(double margin) const {
  return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
}

Bounds Bounds::joined(const Bounds& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Shape::Shape(Bounds bounds, Field field) : bounds_(bounds) {
  // Bounds without area leave the field unset, which is what makes a shape empty. Disjoint
  // intersections and level cuts that miss the ink rely on this.
  if (bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y) {
    field_ = std::make_shared<const Field>(std::move(field));
  }
}

// The bounds move forward, while the sampled point moves back into the original shape's place.
Shape Shape::moved(Vec2 offset) const {
  if (empty()) return {};
  return {{bounds_.min + offset, bounds_.max + offset},
          [*this, offset](Vec2 p) { return distance(p - offset); }};
}

Shape Shape::turned(double degrees, Vec2 pivot) const {
  if (empty() || degrees == 0) return *this;
  const Vec2 axis = polar(1, degrees);
  return {mapCorners(bounds_, [&](Vec2 p) { return pivot + rotate(p - pivot, degrees); }),
          [*this, axis, pivot](Vec2 p) {
            // Dot and cross with the axis turn the point back by `degrees`, without any
            // trigonometry per sample.
            return distance(pivot + Vec2{dot(axis, p - pivot), cross(axis, p - pivot)});
          }};
}

Shape Shape::scaled(double factor, Vec2 pivot) const { return stretched({factor, factor}, pivot); }

Shape Shape::stretched(Vec2 factors, Vec2 pivot) const {
  if (empty() || factors == Vec2{1, 1}) return *this;
  const auto stretch = [pivot](Vec2 p, Vec2 by) {
    return pivot + Vec2{(p.x - pivot.x) * by.x, (p.y - pivot.y) * by.y};
  };
  const Vec2 inverse{1 / factors.x, 1 / factors.y};
  // Distances measured in the unstretched shape must be scaled back up. The geometric mean is
  // exact for equal factors, and a compromise otherwise: 1 and 4 give 2. A zero factor flattens
  // the bounds, so the result is empty.
  const double mean = std::sqrt(std::abs(factors.x * factors.y));
  return {mapCorners(bounds_, [&](Vec2 p) { return stretch(p, factors); }),
          [*this, stretch, inverse, mean](Vec2 p) { return distance(stretch(p, inverse)) * mean; }};
}

Shape Shape::paired() const { return *this | mirrored(); }

Shape Shape::grown(double margin) const {
  if (empty()) return {};
  // A stretched shape grows a little farther than asked along its longer axis.
  constexpr double slack = 1.5;
  // A margin of 4 widens the bounds by 6. A negative one leaves them as they are, which is still
  // large enough.
  return {bounds_.grown(std::max(margin * slack, 0.0)),
          [*this, margin](Vec2 p) { return distance(p) - margin; }};
}

Shape Shape::outlined(double width) const {
  return {grown(width / 2).bounds(),
          [*this, width](Vec2 p) { return std::abs(distance(p)) - width / 2; }};
}

// Since y grows downward, the part above is where p.y is less than y. A level above the whole
// shape turns the bounds inside out and gives an empty shape.
Shape Shape::above(double y) const {
  return {{bounds_.min, {bounds_.max.x, std::min(bounds_.max.y, y)}},
          [*this, y](Vec2 p) { return std::max(distance(p), p.y - y); }};
}

Shape Shape::below(double y) const {
  return {{{bounds_.min.x, std::max(bounds_.min.y, y)}, bounds_.max},
          [*this, y](Vec2 p) { return std::max(distance(p), y - p.y); }};
}

Shape operator|(const Shape& a, const Shape& b) {
  if (a.empty() || b.empty()) return a.empty() ? b : a;
  return {a.bounds().joined(b.bounds()), [a, b](Vec2 p) {
            // Nearer bounds first: the other side can then mostly be skipped.
            const double toA = a.bounds().distance(p);
            const double toB = b.bounds().distance(p);
            const double first = (toA < toB ? a : b).distance(p);
            // The other shape is at least as far away as its bounds. If those are 5 away and the
            // first distance is 2, or negative, it cannot win.
            if (std::max(toA, toB) > std::max(first, 0.0)) return first;
            return std::min(first, (toA < toB ? b : a).distance(p));
          }};
}

Shape operator&(const Shape& a, const Shape& b) {
  if (a.empty() || b.empty()) return {};
  const Bounds &p = a.bounds(), &q = b.bounds();
  // Bounds that don't overlap come out with min beyond max, so the constructor returns an empty
  // shape.
  return {{{std::max(p.min.x, q.min.x), std::max(p.min.y, q.min.y)},
           {std::min(p.max.x, q.max.x), std::min(p.max.y, q.max.y)}},
          [a, b](Vec2 at) { return std::max(a.distance(at), b.distance(at)); }};
}

Shape operator-(const Shape& a, const Shape& b) {
  if (a.empty() || b.empty()) return a;
  return {a.bounds(), [a, b](Vec2 p) {
            const double kept = a.distance(p);
            // At a depth of 3 inside `a`, a cut whose bounds are 5 away can only offer -5 or less,
            // so the maximum stays -3.
            if (b.bounds().distance(p) > std::max(-kept, 0.0)) return kept;
            return std::max(kept, -b.distance(p));
          }};
}

Shape melt(const Shape& a, const Shape& b, double reach) {
  if (a.empty() || b.empty()) return a | b;
  // The fillet reaches up to reach / 4 beyond both shapes, the deepest dip of smoothMin.
  return {a.bounds().joined(b.bounds()).grown(reach / 4),
          [a, b, reach](Vec2 p) { return smoothMin(a.distance(p), b.distance(p), reach); }};
}

Shape carve(const Shape& a, const Shape& cut, double reach) {
  if (a.empty() || cut.empty()) return a;
  // A plain cut is max(a, -cut), or -min(-a, cut). Smoothing that minimum can only raise the
  // result, so ink is only lost and the bounds of `a` still hold.
  return {a.bounds(),
          [a, cut, reach](Vec2 p) { return -smoothMin(-a.distance(p), cut.distance(p), reach); }};
}

Shape disc(Vec2 centre, double radius) {
  return {around(centre, {radius, radius}), [=](Vec2 p) { return length(p - centre) - radius; }};
}

Shape oval(Vec2 centre, Vec2 radii) {
  // The implicit function over its gradient: exact on the edge, and close enough near it.
  return {around(centre, radii), [=](Vec2 p) {
            const Vec2 unit{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
            const double level = length(unit);
            // At the centre the gradient vanishes and the formula would become 0 / 0; the depth
            // there is the smaller radius.
            if (level < 1e-6) return -std::min(radii.x, radii.y);
            return level * (level - 1) / length({unit.x / radii.x, unit.y / radii.y});
          }};
}

Shape roundedBox(Vec2 centre, Vec2 size, double corner) {
  return {around(centre, size / 2), [=](Vec2 p) {
            // Measures to a box inset by `corner`, then takes `corner` off the distance. For a 10
            // x 6 box with corner 2, the sharp corner lies 2.83 from the inset box, so it ends up
            // 0.83 outside.
            const double x = std::abs(p.x - centre.x) - size.x / 2 + corner;
            const double y = std::abs(p.y - centre.y) - size.y / 2 + corner;
            return length({std::max(x, 0.0), std::max(y, 0.0)}) + std::min(std::max(x, y), 0.0) -
                   corner;
          }};
}

Shape taper(Vec2 from, double fromRadius, Vec2 to, double toRadius) {
  return unionOf({{from, fromRadius, to, toRadius}});
}

Shape capsule(Vec2 from, Vec2 to, double radius) { return taper(from, radius, to, radius); }

// Neighbouring pieces share a disc at their common point, which rounds the joints. At least two
// points are needed, because unionOf starts from its first piece.
Shape stroke(const std::vector<Vec2>& points, double radius) {
  std::vector<Taper> line;
  for (std::size_t i = 1; i < points.size(); ++i) {
    line.emplace_back(points[i - 1], radius, points[i], radius);
  }
  return unionOf(line);
}

Shape curve(Vec2 from, Vec2 pull, Vec2 to, double fromRadius, double toRadius) {
  constexpr int pieces = 12;
  std::vector<Taper> line;
  // Each piece starts at the point and radius where the last one ended, so the outline has no gaps
  // or steps.
  for (int i = 0; i < pieces; ++i) {
    const double start = static_cast<double>(i) / pieces;
    const double end = static_cast<double>(i + 1) / pieces;
    line.emplace_back(bezier(from, pull, to, start), mix(fromRadius, toRadius, start),
                      bezier(from, pull, to, end), mix(fromRadius, toRadius, end));
  }
  return unionOf(line);
}

Shape arc(Vec2 centre, double radius, double from, double to, double strokeRadius) {
  // Measuring from the middle of the sweep and folding one half over the other leaves a single end
  // to test. An arc from 0 to 90 has its axis at 45 and its end 45 further on. The bounds cover
  // the full circle, however short the arc.
  const Vec2 axis = polar(1, (from + to) / 2);
  const Vec2 end = polar(radius, (to - from) / 2);
  return {around(centre, {radius, radius}).grown(strokeRadius), [=](Vec2 p) {
            const Vec2 local{dot(axis, p - centre), std::abs(cross(axis, p - centre))};
            const bool pastEnd = cross(end, local) > 0;
            return (pastEnd ? length(local - end) : std::abs(length(local) - radius)) -
                   strokeRadius;
          }};
}

Shape polygon(const std::vector<Vec2>& corners) { return contours({corners}); }

Shape contours(const std::vector<std::vector<Vec2>>& loops) {
  std::vector<Edge> edges;
  for (const std::vector<Vec2>& loop : loops) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      // The modulo closes the loop from its last corner to its first. Repeated corners are
      // dropped, since squaredDistance cannot take an edge without length.
      const Edge edge{loop[i], loop[(i + 1) % loop.size()]};
      if (edge.from != edge.to) edges.push_back(edge);
    }
  }
  if (edges.empty()) return {};
  Bounds bounds = around(edges.front().from, {});
  // The ends alone suffice: in a closed loop each edge starts where another ends.
  for (const Edge& edge : edges) bounds = bounds.joined(around(edge.to, {}));
  return {bounds, [edges](Vec2 p) {
            double nearest = HUGE_VAL;
            for (const Edge& edge : edges) nearest = std::min(nearest, squaredDistance(edge, p));
            return encloses(edges, p) ? -std::sqrt(nearest) : std::sqrt(nearest);
          }};
}

// With y downward, a positive angle turns clockwise on screen: (1, 0) by 90 degrees becomes (0,
// 1), which points down.
Vec2 rotate(Vec2 v, double degrees) {
  const double c = std::cos(toRadians(degrees));
  const double s = std::sin(toRadians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace talven::art
