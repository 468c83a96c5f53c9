#pragma once

#include <array>

#include "platform/voice.h"
#include "screens/won/orb_field.h"

namespace talven {

class Canvas;

// The final scene's concentric circles. They breathe, take on the two shades, close into a small
// target and are torn in half. Each movement takes one step and tells whether it is complete.
class Target {
 public:
  explicit Target(const Game& game);

  // `time` is the scene's clock in ticks.
  void breathe(double time);
  bool takeColor(const Game& game, double time);
  bool close(Game& game, double time);
  // `elapsed` counts the ticks of this movement.
  bool part(Game& game, double time, double elapsed);

  // Of the largest circle.
  double radius() const { return circles_[0].circleSize; }

  // The dark halves of the screen and their orbs, which part with the circles.
  void drawCurtains(const Game& game, Canvas& canvas) const;
  void draw(const Game& game, Canvas& canvas) const;

 private:
  static constexpr int numCircles = 40;

  struct Circle {
    double circleSizeBase = 0;
    double circleSize = 0;        // as drawn
    double circleColorAlpha = 0;  // from its tone to its shade
  };

  void ripple(double time, double swell);

  std::array<Circle, numCircles> circles_;  // the largest first
  OrbField orbs_{{.orbAnimType = OrbTurn::fastBackShear, .outward = true, .fine = true}};
  double circleDist_ = 0;  // of each half from the middle
  double circleDistSpeed_ = 1;
  Voice rumble_ = Voice::none;
};

}  // namespace talven
