#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// The atlas's texel format. Distances are never huge, so there are no infinities here.
namespace talven {

// Multiplying by this lines a float's exponent up with a half's, subnormal numbers included.
inline constexpr float halfExponentShift = 0x1p-112f;
inline constexpr int halfDroppedBits = 13;
inline constexpr std::uint16_t halfSignBit = 0x8000;

inline std::uint16_t toHalf(float value) {
  const auto bits =
      std::bit_cast<std::uint32_t>(std::min(std::abs(value), 6e4f) * halfExponentShift);
  const std::uint32_t rounded = (bits + (1u << (halfDroppedBits - 1))) >> halfDroppedBits;
  return static_cast<std::uint16_t>(rounded | (value < 0 ? halfSignBit : 0));
}

inline float fromHalf(std::uint16_t half) {
  const auto bits = static_cast<std::uint32_t>(half & ~halfSignBit) << halfDroppedBits;
  const float size = std::bit_cast<float>(bits) / halfExponentShift;
  return half & halfSignBit ? -size : size;
}

}  // namespace talven
