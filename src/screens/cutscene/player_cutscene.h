#pragma once

#include "foundation/audio.h"
#include "screens/cutscene/set.h"

namespace talven {

// The character who walks along a cutscene's floor, and the figure that mirrors it.
class objPlayerCutscene {
 public:
  explicit objPlayerCutscene(const CutsceneSet& set) : targetX_(set.startX) {}

  // A pointer held right of the room's middle leads toward the door, left of it back to the start.
  void steer(const Game& game, const CutsceneSet& set);
  void step(Game& game);
  void draw(const Game& game, Canvas& canvas, const CutsceneSet& set) const;

  double x() const { return x_; }

 private:
  void walk(Game& game);
  void stand(Game& game);
  void drawMirrored(const Game& game, Canvas& canvas, const CutsceneSet& set) const;

  double x_ = -100;
  double targetX_;
  int dir_ = 1;
  double frame_ = 0;
  Breath lastBreath_ = Breath::exhale;
};

}  // namespace talven
