/*
 * Turns patches into quads, and groups these into batches that share a shading and an atlas page.
 * `Mesh::add` puts the mark's paint into one vertex, then lets the shading choose the builder: a
 * plain rectangle, a rectangle with a figure's ramps, or quads that look up a stamp's distance
 * field. Quads are only appended and only the last batch grows, so patches are drawn in the order
 * in which they are added.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace talven::render {
namespace {

float narrow(double value) { return static_cast<float>(value); }
std::array<float, 2> narrow(Vec2 v) { return {narrow(v.x), narrow(v.y)}; }

// A linear function at a rectangle's corners, from its value at the first and its growth along the
// two sides. These lose their last bits first, so that floats hold all their sums exactly.
std::array<float, 4> atCorners(double first, double across, double down) {
  // Adding and then subtracting `large` rounds a value to the spacing of doubles near `large`,
  // which equals the spacing of floats near the sum of the three magnitudes. If that sum is 1.5,
  // all three values become multiples of 2^-23, which a float can hold up to 2, so a + b + c is
  // not rounded again.
  constexpr double doubleOverFloat = 0x1p29;  // in precision
  const double large = (std::abs(first) + std::abs(across) + std::abs(down)) * doubleOverFloat;
  const auto coarse = [large](double value) { return narrow((value + large) - large); };
  const float a = coarse(first);
  const float b = coarse(across);
  const float c = coarse(down);
  return {a, a + b, a + b + c, a + c};
}

Vertex paintedVertex(Paint paint) {
  // Rounds to the nearest step, so 0.5 becomes 128. The alpha must lie within 0 to 1 to fit the
  // byte.
  const auto alpha = static_cast<std::uint8_t>(paint.alpha * 255 + 0.5);
  return {.color = {paint.color.r, paint.color.g, paint.color.b, alpha}};
}

Quad rectangle(const Vertex& vertex, const Bounds& area) {
  Quad quad{vertex, vertex, vertex, vertex};
  const std::array corners = area.corners();
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i].position = narrow(corners[i]);
  return quad;
}

Quad edgeQuad(Vertex vertex, const Bounds& area, const Figure& figure) {
  const Vec2 anchor = figure.anchor(area);
  const std::array ramps = figure.ramps(anchor);
  vertex.form = {narrow(ramps[0].bend), narrow(ramps[1].bend), narrow(figure.isPinched()),
                 narrow(figure.isReflex())};
  Quad quad = rectangle(vertex, area);
  const std::array corners = area.corners();
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i].local = narrow(corners[i] - anchor);
  for (std::size_t r = 0; r < ramps.size(); ++r) {
    // A ramp is linear, so its value at the first corner and its growth along both sides settle
    // all four. The results are matched by index, so `atCorners` and `Bounds::corners` must go
    // round in the same order.
    const std::array values =
        atCorners(ramps[r].at(area.min - anchor), ramps[r].slope.x * area.size().x,
                  ramps[r].slope.y * area.size().y);
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i].ramps[r] = values[i];
  }
  return quad;
}

Vec2 pageAt(const Stamp& stamp, Vec2 pixel) {
  const Vec2 corner{static_cast<double>(stamp.quad().x), static_cast<double>(stamp.quad().y)};
  return (corner + stamp.texelAt(pixel)) / Atlas::pageSize;
}

Quad fieldQuad(const Vertex& vertex, const Bounds& area, const Stamp& stamp) {
  const Vec2 first = pageAt(stamp, area.min);
  const Vec2 across = pageAt(stamp, {area.max.x, area.min.y}) - first;
  const Vec2 down = pageAt(stamp, {area.min.x, area.max.y}) - first;
  const std::array xs = atCorners(first.x, across.x, down.x);
  const std::array ys = atCorners(first.y, across.y, down.y);
  Quad quad = rectangle(vertex, area);
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i].local = {xs[i], ys[i]};
  return quad;
}

// A convex polygon that starts as a rectangle and is cut by up to four lines.
struct Outline {
  std::array<Vec2, 12> corners{};
  std::size_t count = 0;

  // Keeps the part in which the linear function `depth` is not negative.
  template <class Depth>
  void cut(Depth depth) {
    Outline kept;
    // One turn can write two corners, hence the check for room. A line adds at most one corner to
    // a convex polygon, so four cuts of a rectangle need no more than 8 places.
    for (std::size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % count];
      const double a = depth(from);
      const double b = depth(to);
      if (a >= 0) kept.corners[kept.count++] = from;
      // Depths of 3 and -1 put the new corner 3/4 of the way along the side. A corner right on the
      // line makes the product 0, so it is kept once and not doubled.
      if (a * b < 0) kept.corners[kept.count++] = from + (to - from) * (a / (a - b));
    }
    *this = kept;
  }
};

Outline outlineOf(const Stamp& stamp, const Bounds& area) {
  Outline outline{.count = 4};
  std::ranges::copy(stamp.corners(), outline.corners.begin());
  outline.cut([&](Vec2 p) { return p.x - area.min.x; });
  outline.cut([&](Vec2 p) { return area.max.x - p.x; });
  outline.cut([&](Vec2 p) { return p.y - area.min.y; });
  outline.cut([&](Vec2 p) { return area.max.y - p.y; });
  return outline;
}

void addFieldQuads(std::vector<Quad>& out, Vertex vertex, const Bounds& area, const Stamp& stamp) {
  vertex.form = {narrow(stamp.pixelsPerTexel())};
  // Inside the sprite one upright rectangle will do; only an area that sticks out is cut to the
  // sprite's outline.
  if (stamp.holds(area)) return out.push_back(fieldQuad(vertex, area, stamp));

  // As a fan, whose last quad may have two corners in one place.
  const Outline outline = outlineOf(stamp, area);
  const auto corner = [&](std::size_t i) {
    const Vec2 pixel = outline.corners[std::min(i, outline.count - 1)];
    vertex.position = narrow(pixel);
    vertex.local = narrow(pageAt(stamp, pixel));
    return vertex;
  };
  // Five corners give the quads 0 1 2 3 and 0 3 4 4. Fewer than three, as when nothing is left
  // after the cuts, give none.
  for (std::size_t i = 1; i + 1 < outline.count; i += 2) {
    out.push_back({corner(0), corner(i), corner(i + 1), corner(i + 2)});
  }
}

}  // namespace

void Mesh::add(const Patch& patch) {
  // A field patch may add several quads or none, so the batch grows by the difference in size.
  const std::size_t before = quads.size();
  const Vertex vertex = paintedVertex(patch.mark->paint);
  std::size_t page = 0;
  if (patch.shading == Shading::field) {
    const Stamp& stamp = std::get<Stamp>(patch.mark->shape);
    page = stamp.quad().page;
    addFieldQuads(quads, vertex, patch.area, stamp);
  } else if (patch.shading == Shading::edge) {
    quads.push_back(edgeQuad(vertex, patch.area, std::get<Figure>(patch.mark->shape)));
  } else {
    quads.push_back(rectangle(vertex, patch.area));
  }
  // The page stays 0 for all but fields, so it never splits a run of the other shadings.
  if (batches.empty() || batches.back().shading != patch.shading || batches.back().page != page) {
    batches.push_back({patch.shading, page});
  }
  batches.back().quadCount += quads.size() - before;
}

}  // namespace talven::render
