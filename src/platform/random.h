#pragma once

#include <cstdint>
#include <utility>

#include "platform/vec2.h"

namespace talven {

// A small generator (SplitMix64) with range functions of its own, so that a seed gives the same
// game with every standard library. Draw one number to a statement: C++ leaves the order in which a
// call's arguments are evaluated open.
class Random {
 public:
  explicit constexpr Random(std::uint64_t seed = 1) : state_(seed) {}

  constexpr std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  // In [0, limit).
  constexpr double real(double limit) {
    return static_cast<double>(next() >> 11) * 0x1p-53 * limit;
  }
  constexpr double real(double low, double high) { return low + real(high - low); }
  // From 0 to `most`, both included.
  constexpr int whole(int most) { return most <= 0 ? 0 : static_cast<int>(next() % (most + 1ULL)); }
  constexpr int whole(int least, int most) { return least + whole(most - least); }
  constexpr bool coin() { return whole(1) == 1; }
  constexpr int sign() { return coin() ? 1 : -1; }
  // Each axis -1 or +1.
  constexpr Vec2 diagonal() { return {static_cast<double>(sign()), static_cast<double>(sign())}; }
  // Each axis a whole number from -`most` to `most`.
  constexpr Vec2 offset(int most) {
    return {static_cast<double>(whole(-most, most)), static_cast<double>(whole(-most, most))};
  }

  template <class Items>
  constexpr auto pick(const Items& items) {
    return items[whole(static_cast<int>(items.size()) - 1)];
  }

  template <class Items>
  constexpr void shuffle(Items&& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
      std::swap(items[i], items[whole(i)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace talven
