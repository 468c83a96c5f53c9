/*
 * Provides plane vector arithmetic in doubles and conversions between degrees and radians, all
 * without checks for zero or overflow.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace talven {

inline constexpr double pi = std::numbers::pi;
inline constexpr double twoPi = 2 * pi;

constexpr double toDegrees(double radians) { return radians * 180 / pi; }
constexpr double toRadians(double degrees) { return degrees * pi / 180; }

// A point or an offset; x grows to the right and y downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  // Compares exactly, with no tolerance for rounding.
  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies clockwise of `a` on screen, because y grows downward: (1, 0) and (0, 1)
// give 1.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double length(Vec2 v) { return std::sqrt(dot(v, v)); }

}  // namespace talven
