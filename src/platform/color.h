#pragma once

#include <algorithm>
#include <cstdint>

namespace talven {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const Color&) const = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};

// The linear blend that gives `from` at amount 0 and `to` at amount 1.
constexpr Color blend(Color from, Color to, double amount) {
  const double k = std::clamp(amount, 0.0, 1.0);
  const auto mix = [k](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * k + 0.5); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

}  // namespace talven
