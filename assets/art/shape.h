#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vec2.h"

// The vocabulary that all the art is drawn in. Lengths are sprite units, y grows downward, and
// angles are degrees that grow clockwise on screen.
namespace talven::art {

struct Bounds {
  Vec2 min, max;

  // 0 inside.
  double distance(Vec2 p) const;
  Bounds grown(double margin) const;
  Bounds joined(const Bounds& other) const;
};

// A region of the plane, known by the signed distance to its edge: negative inside. Shapes are
// immutable and cheap to copy. The default one is empty.
class Shape {
 public:
  using Field = std::function<double(Vec2)>;

  Shape() = default;
  Shape(Bounds bounds, Field field);

  bool empty() const { return !field_; }
  // The ink lies within these, though it need not reach them.
  const Bounds& bounds() const { return bounds_; }
  double distance(Vec2 p) const { return field_ ? (*field_)(p) : HUGE_VAL; }

  Shape moved(Vec2 offset) const;
  Shape turned(double degrees, Vec2 pivot = {}) const;
  Shape scaled(double factor, Vec2 pivot = {}) const;
  // Negative factors mirror. Unequal ones bend the distances, so keep them within about 1:3.
  Shape stretched(Vec2 factors, Vec2 pivot = {}) const;
  Shape mirrored() const { return stretched({-1, 1}); }
  // The shape together with its mirror image.
  Shape paired() const;
  // Fattened all round, which rounds its corners; a negative margin thins it.
  Shape grown(double margin) const;
  // A line along the edge.
  Shape outlined(double width) const;
  // What lies above or below a level line.
  Shape above(double y) const;
  Shape below(double y) const;

 private:
  Bounds bounds_;
  std::shared_ptr<const Field> field_;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);
inline Shape& operator|=(Shape& a, const Shape& b) { return a = a | b; }
inline Shape& operator-=(Shape& a, const Shape& b) { return a = a - b; }
// A union whose creases are filled in over about `reach`.
Shape melt(const Shape& a, const Shape& b, double reach);
// A cut whose corners are rounded off over about `reach`.
Shape carve(const Shape& a, const Shape& cut, double reach);

Shape disc(Vec2 centre, double radius);
Shape oval(Vec2 centre, Vec2 radii);
Shape roundedBox(Vec2 centre, Vec2 size, double corner);
// Two discs and everything between them.
Shape taper(Vec2 from, double fromRadius, Vec2 to, double toRadius);
Shape capsule(Vec2 from, Vec2 to, double radius);
// Capsules from each point to the next.
Shape stroke(const std::vector<Vec2>& points, double radius);
// A tapering stroke that bows toward `pull`.
Shape curve(Vec2 from, Vec2 pull, Vec2 to, double fromRadius, double toRadius);
// A stroke along a circle, clockwise from one angle to the other.
Shape arc(Vec2 centre, double radius, double from, double to, double strokeRadius);
Shape polygon(const std::vector<Vec2>& corners);
// Closed contours filled by their winding, so that they may overlap and have holes.
Shape contours(const std::vector<std::vector<Vec2>>& loops);

inline Vec2 mix(Vec2 from, Vec2 to, double amount) { return from + (to - from) * amount; }
inline double mix(double from, double to, double amount) { return from + (to - from) * amount; }
Vec2 rotate(Vec2 v, double degrees);
// The point at an angle from +x.
inline Vec2 polar(double radius, double degrees) { return rotate({radius, 0}, degrees); }
// The point `t` (0 to 1) of the way along a quadratic curve.
inline Vec2 bezier(Vec2 from, Vec2 pull, Vec2 to, double t) {
  return mix(mix(from, pull, t), mix(pull, to, t), t);
}
// A sine whose period is 1.
inline double wave(double phase) { return std::sin(twoPi * phase); }

}  // namespace talven::art
