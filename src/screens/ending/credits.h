#pragma once

#include <string>
#include <vector>

#include "foundation/room.h"
#include "platform/canvas.h"

namespace talven {

// The last room of the story. It rolls the credits, or a speed run's times, and leads back to the
// intro.
class objEnd final : public Room {
 public:
  explicit objEnd(Game& game);

  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

 private:
  // A centred text on the roll, whose first screenful is the room.
  struct Line {
    std::string text;
    double y = 0;
    Font font{};
    VAlign valign = VAlign::top;
  };

  void layOutCredits(const Game& game);
  void layOutSpeedRun(const Game& game, bool newBest);
  void waitInTheDark(Game& game);
  void roll(Game& game);

  std::vector<Line> lines_;
  double creditHeight_ = 0;  // of the list that follows the first screenful
  int startDelay_ = 190;     // steps until the screen lights up
  int scrollDelay_ = 150;    // steps from then until the roll starts
  double scrollY_ = 0;
};

}  // namespace talven
