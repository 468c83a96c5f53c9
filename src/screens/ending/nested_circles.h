#pragma once

namespace talven {

class Canvas;
struct Game;

// The final scene's opening: pairs of circles within circles swell from a point and begin to spin,
// until the smallest fills the screen.
class NestedCircles {
 public:
  // True once the smallest has outgrown the screen.
  bool grow(const Game& game);
  void draw(const Game& game, Canvas& canvas) const;

 private:
  static constexpr int numRecCirc = 30;

  // Circle 0 is the smallest.
  double radius(int i) const;

  double recCircSizeMax_ = 0.5;
  double incSpeed_ = 0.01;  // per step
  double recCircTheta_ = 0;
  double recCircThetaSpeed_ = 0;
  // The largest and the smallest circle that are drawn.
  int recCircStart_ = numRecCirc - 1;
  int recCircEnd_ = numRecCirc - 1;
};

}  // namespace talven
