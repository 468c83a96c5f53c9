#pragma once

#include <array>
#include <limits>
#include <span>

#include "platform/vec2.h"

namespace talven::render {

// An upright rectangle.
struct Bounds {
  Vec2 min;
  Vec2 max;

  static Bounds around(std::span<const Vec2> points);

  // Also true when a coordinate is not a number.
  bool isEmpty() const { return !(min.x < max.x && min.y < max.y); }
  Bounds within(const Bounds& other) const;
  Vec2 size() const { return max - min; }
  std::array<Vec2, 4> corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
};

// How much of a pixel lies on the inner side of a line or a circle, before it is held to 0..1:
// value + slope . p - bend * |p|^2, for the pixel at p from some anchor. With the anchor on the
// screen the terms stay small, so that floats can carry the edge of a circle of any size.
struct EdgeRamp {
  double value = 1;
  Vec2 slope;
  double bend = 0;

  double at(Vec2 p) const { return value + dot(slope, p); }  // without the bend
};

// A flat shape in pixels, as up to four edges: the part of a disc or a ring between two lines, or
// a polygon of three or four sides. Edges 0 and 1 face each other, and so do 2 and 3.
class Figure {
 public:
  static Figure ring(Vec2 centre, double inner, double outer);
  static Figure slice(Vec2 centre, double radius, double start, double span);
  static Figure polygon(std::span<const Vec2> corners);

  // Two smoothed edges that meet let the background through. This moves the straight edges out by
  // half a pixel, so that they overlap.
  void closeSeams();
  // Two smoothed edges in the same place let the lower colour through. This cuts out what an opaque
  // slice of the same centre and angles will cover, and does nothing for any other `cover`.
  void hollowUnder(const Figure& cover);

  // Holds every pixel that the figure touches.
  const Bounds& bounds() const { return bounds_; }
  // Positive inside, and never farther from 0 than the nearest edge is.
  double depthAt(Vec2 point) const;

  // The point of `screen` from which the ramps are best measured.
  Vec2 anchor(const Bounds& screen) const;
  std::array<EdgeRamp, 4> ramps(Vec2 anchor) const;
  // Whether edges 2 and 3 are nearer to facing each other than to running on in one line.
  bool isPinched() const { return pinched_; }
  // Whether the figure is what lies outside edges 2 and 3, as a slice of over half a turn is.
  bool isReflex() const { return reflex_; }
  // Below 1 for a disc that is drawn a pixel wide, but fainter, so that it does not flicker.
  double opacity() const;

 private:
  struct Line {
    Vec2 normal;  // inward
    double offset = std::numeric_limits<double>::infinity();

    static Line through(Vec2 point, Vec2 normal);
    double depthAt(Vec2 p) const { return dot(normal, p) + offset; }
    bool operator==(const Line&) const = default;
  };

  Bounds bounds_;
  std::array<Line, 4> lines_{};  // a round figure has its two circles in place of the first two
  bool round_ = false;
  Vec2 centre_;
  double inner_ = 0;
  double outer_ = 0;
  double span_ = twoPi;
  bool pinched_ = true;
  bool reflex_ = false;
  bool seamsClosed_ = false;
};

}  // namespace talven::render
