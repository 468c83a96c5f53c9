#pragma once

#include <vector>

#include "play/character_look.h"

namespace talven {

// The final scene's close: ring after ring of the game's characters and creatures streams out of
// the centre in cycling colours, ever more of them and ever faster, and last the protagonist alone.
class Rainbow {
 public:
  explicit Rainbow(const Game& game);

  // True when no ring was left to move.
  bool stream(const Game& game);
  void draw(const Game& game, Canvas& canvas) const;

  // What a ring is made of.
  struct Figure {
    SpritePair sprites;
    FrameRange frames;
    double speed = 0;   // frames per tick
    double height = 0;  // pixels
  };

 private:
  static constexpr int numRings = 265;

  struct Ring {
    Figure figure;
    double radius = 0;
    double frame = 0;
  };

  void drawRing(const Game& game, Canvas& canvas, int i) const;
  void drawLastFigure(const Game& game, Canvas& canvas) const;

  std::vector<Ring> rings_;
  int rainbowRingStart_ = 0;  // the outermost ring that is left, which leads the others
};

}  // namespace talven
