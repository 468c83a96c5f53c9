#pragma once

#include "platform/voice.h"

namespace talven {

class Canvas;
struct Game;
struct Level;

// The last level's chase: a red disc grows from the centre while the character climbs outward from
// ring to ring and catches the mirrored partner on each.
class ReverseFinale {
 public:
  // Starts the rumble.
  ReverseFinale(Game& game, int totalSpikes);

  void step(Game& game, Level& level);
  void draw(const Game& game, Canvas& canvas) const;

  // The character has touched the partner on its ring, and `hitPlayer` has counted the touch.
  void catchPartner(Game& game, Level& level);

  double finalR() const { return finalR_; }
  bool allCaught() const { return currentSpikes_ <= 0; }

 private:
  int totalSpikes_;
  int currentSpikes_;  // partners still to catch
  Voice rumbleSound_;
  double finalR_ = 0;  // of the red disc
  double finalRTarget_ = 0;
  double flashingRed_ = 0;
  double endDelay_ = 120;
};

}  // namespace talven
