#pragma once

#include <cstddef>

#include "play/title_card.h"

namespace talven {

// What follows the tutorial: the game's title and the first core's, each after a dark pause.
class TitleSequence {
 public:
  TitleSequence();

  // True when it is over.
  bool step(Game& game);
  void draw(const Game& game, Canvas& canvas) const;

 private:
  std::size_t phase_ = 0;
  double introDelay_;      // ticks left of the phase
  bool blinking_ = false;  // the one step between two phases, which shows nothing
  TitleRings rings_;
};

}  // namespace talven
