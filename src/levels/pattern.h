#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// How one property (kind, direction, owner, ...) varies along a layer of spikes or colour points:
//
//   bat                             all alike
//   {bat, plain}                    in turn: bat, plain, bat, plain, bat, plain
//   inShares({bat, plain})          in equal runs: bat, bat, bat, plain, plain, plain
//   startingWith({tall}, plain)     tall, plain, plain, plain, plain, plain

namespace talven::levels {

template <class T>
class Pattern {
 public:
  enum class Order { inTurn, inShares, lastRepeats };

  Pattern(T value) : values_{value} {}
  Pattern(std::initializer_list<T> values) : values_(values) {}
  Pattern(std::vector<T> values, Order order) : values_(std::move(values)), order_(order) {}

  // The value of item `k` in a layer of `count`.
  T at(int k, int count) const {
    const int size = static_cast<int>(values_.size());
    if (order_ == Order::inShares) return values_[k * size / count];
    if (order_ == Order::lastRepeats) return values_[std::min(k, size - 1)];
    return values_[k % size];
  }

 private:
  std::vector<T> values_;
  Order order_ = Order::inTurn;
};

template <class T>
Pattern<T> inShares(std::initializer_list<T> values) {
  return Pattern<T>(values, Pattern<T>::Order::inShares);
}

template <class T>
Pattern<T> startingWith(std::initializer_list<T> first, T rest) {
  std::vector<T> values(first);
  values.push_back(rest);
  return Pattern<T>(std::move(values), Pattern<T>::Order::lastRepeats);
}

// Directions that change from each spike to the next.
inline Pattern<int> alternating(int firstDir) { return {firstDir, -firstDir}; }

// Owners or shades 1 and 2 on alternate sixths of a ring.
inline Pattern<int> bySixths() { return inShares({1, 2, 1, 2, 1, 2}); }

}  // namespace talven::levels
