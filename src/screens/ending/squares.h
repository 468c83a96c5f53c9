#pragma once

#include <array>

#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;

// The final scene's stack of turning squares on a red field. Each of its four movements takes one
// step and tells whether it is complete.
class Squares {
 public:
  explicit Squares(const Game& game);

  // From far beyond the screen to an even stack.
  bool shrinkIn(const Game& game);
  bool straighten(const Game& game);
  bool spreadIntoCross(const Game& game);
  // Turning again, back to the centre and into the red.
  bool gatherAndFade(const Game& game);

  void draw(const Game& game, Canvas& canvas) const;

 private:
  static constexpr int numSquares = 60;

  struct Square {
    Vec2 offset;         // from the screen's centre
    double squareR = 0;  // to its corners
    double squareTheta = 0;
    double squareThetaSpeed = 0;  // per step
  };

  bool settleSizes(const Game& game);
  void shrinkDisc(const Game& game);

  std::array<Square, numSquares> squares_;  // the largest first
  double squareSize_;
  // From one square to the next larger, a step and then a ratio.
  double squareIncAdd_ = 1;
  double squareIncMult_ = 1.2;
  std::array<double, 2> squareAlpha_{1, 1};  // of the even and the odd squares, over red
  double redCircleSize_;                     // the light disc that hides the red at first
};

}  // namespace talven
