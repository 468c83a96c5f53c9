#pragma once

#include <algorithm>
#include <cmath>

#include "platform/vec2.h"

// Geometry and easing. Angles are radians that grow clockwise on screen. Time is counted in ticks
// of 1/30 s, and `gameSpeed` is the length of one step in ticks.

namespace talven {

template <class Number>
constexpr int sign(Number x) {
  return (x > 0) - (x < 0);
}

// Into [0, 2 pi).
inline double modAngle(double a) {
  // Nearly every angle is less than a turn out, where a subtraction gives exactly what the much
  // slower fmod does.
  const auto remainder = [](double x) {
    if (std::abs(x) < twoPi) return x;
    return x > 0 && x < 2 * twoPi ? x - twoPi : std::fmod(x, twoPi);
  };
  return remainder(remainder(a) + twoPi);
}

// The shorter turn from one angle to another, in (-pi, pi].
inline double shorterTurn(double from, double to) {
  const double turn = modAngle(to - from);
  return turn > pi ? turn - twoPi : turn;
}

inline double getAngle(Vec2 from, Vec2 to) {
  return modAngle(std::atan2(to.y - from.y, to.x - from.x));
}

inline double getDist(Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

inline double calcX(double cx, double r, double t) { return cx + r * std::cos(t); }
inline double calcY(double cy, double r, double t) { return cy + r * std::sin(t); }

// The point at distance `r` from `centre` toward angle `t`.
inline Vec2 polar(Vec2 centre, double r, double t) {
  return {calcX(centre.x, r, t), calcY(centre.y, r, t)};
}

// Whether `a` lies strictly inside the arc from `start` to `end`, which may run through 0.
inline bool checkAngleBounds(double a, double start, double end) {
  a = modAngle(a);
  start = modAngle(start);
  end = modAngle(end);
  return start <= end ? (start < a && a < end) : (a > start || a < end);
}

// Whether `a` is less than `halfWidth` from `centre`.
inline bool isWithin(double a, double centre, double halfWidth) {
  return checkAngleBounds(a, centre - halfWidth, centre + halfWidth);
}

inline bool checkPointBounds(double diff, double delta) {
  return std::abs(diff) <= std::abs(delta);
}

// The rotation in degrees that stands a picture on a rim at `theta`, its top away from the centre.
constexpr double uprightAt(double theta) { return -toDegrees(theta) - 90; }

// Closes 1/`div` of the distance each tick, and all of it once it is within `snap`.
inline double animateTo(double gameSpeed, double value, double target, double div = 6,
                        double snap = 3) {
  if (checkPointBounds(target - value, snap)) return target;
  return value + (target - value) / div * gameSpeed;
}

// Moves by `speed` each tick, without passing the target.
inline double linLerp(double gameSpeed, double value, double target, double speed) {
  const double stride = speed * gameSpeed;
  if (value < target) return std::min(value + stride, target);
  if (value > target) return std::max(value - stride, target);
  return target;
}

// An easing that arrives briskly: `animateTo` by `div` and `snap`, then `linLerp` by `speed`.
struct Approach {
  double div = 6;
  double snap = 3;
  double speed = 0;
};

// Turns a factor that applies once a tick into one that applies once a step.
inline double root(double gameSpeed, double k) { return gameSpeed >= 1 ? k : std::sqrt(k); }

}  // namespace talven
