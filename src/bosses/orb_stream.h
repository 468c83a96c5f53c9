#pragma once

#include <vector>

#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;
struct Level;

// Orbs that stream from the screen's centre line to the two discs of the invert core's boss, ever
// faster. Now and then one is red, and kills. Each is seen twice, mirrored through the centre.
class OrbStream {
 public:
  // While the characters stand on a disc.
  void step(Game& game, Level& level);
  void quicken() { b3OrbInterval_ -= 2; }
  // `share` scales them.
  void draw(const Game& game, Canvas& canvas, double share) const;

  std::size_t size() const { return orbs_.size(); }

 private:
  struct Orb {
    double b3OrbDist = 0;
    double b3OrbY = 0;
    bool b3OrbRed = false;
    int number = 0;

    // Side 0 is the left.
    Vec2 pos(const Game& game, int side) const;
  };

  std::vector<Orb> orbs_;
  int born_ = 0;
  double b3OrbTimer_ = 0;
  double b3OrbInterval_ = 50;  // ticks between red orbs
};

}  // namespace talven
