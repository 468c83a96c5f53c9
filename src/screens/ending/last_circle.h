#pragma once

#include <vector>

namespace talven {

class Canvas;
struct Game;

// What is left when the target has been torn away: a circle that takes nine presses to break.
class LastCircle {
 public:
  explicit LastCircle(double radius = 0) : circleSize_(radius) {}

  // True once it is gone.
  bool wearDown(Game& game);
  void draw(const Game& game, Canvas& canvas) const;

 private:
  static constexpr int circleLifeMax = 9;

  // Each press sends one out.
  struct Ring {
    double circleRingR = 0;
    double circleRingRSpeed = 0;  // per step
  };

  void strike(Game& game);
  void spreadRings(const Game& game);

  double circleSize_;
  int circleLife_ = circleLifeMax;
  std::vector<Ring> rings_;
};

}  // namespace talven
