#pragma once

#include <vector>

#include "platform/color.h"

namespace talven {

class Canvas;
struct Game;

// The way out of a home: the disc opens like a flower, row after row, while the camera closes in.
class Petals {
 public:
  void step(Game& game);
  bool isOver(const Game& game) const;
  // The first row is the disc's face; after it the two colours take turns.
  void draw(const Game& game, Canvas& canvas, double discR, Color even, Color odd) const;

 private:
  struct Row {
    double dist = 0;
    double theta = 0;
  };

  // Oldest first. The newest waits, closed, in the middle.
  std::vector<Row> rows_ = std::vector<Row>(2);
};

}  // namespace talven
