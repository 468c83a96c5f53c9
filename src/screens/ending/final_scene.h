#pragma once

#include "foundation/frames.h"
#include "foundation/room.h"
#include "screens/ending/last_circle.h"
#include "screens/ending/nested_circles.h"
#include "screens/ending/rainbow.h"
#include "screens/ending/squares.h"
#include "screens/ending/target.h"

namespace talven {

// The wordless end of the story, between the reverse level and the credits.
class objFinalScene final : public Room {
 public:
  // In the order in which they play. Only `breaking` waits for the player.
  enum class Phase {
    blank,
    nesting,
    shrinkingSquares,
    straightening,
    crossing,
    fading,
    receding,
    coloring,
    closing,
    parting,
    breaking,
    streaming,
    resting,
  };

  explicit objFinalScene(Game& game);

  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

  Phase scenePhase() const { return scenePhase_; }

 private:
  // One step of the current phase; true when that completes it.
  bool playPhase(Game& game);
  void beginNextPhase(Game& game);
  double phaseTime() const { return sceneTimer_ - sceneStartTime_; }

  bool waitForMusic(Game& game) const;
  bool recede(const Game& game);
  bool streamRainbow(Game& game);
  void drawFigure(const Game& game, Canvas& canvas) const;

  Phase scenePhase_ = Phase::blank;
  double sceneTimer_ = 0;      // ticks
  double sceneStartTime_ = 0;  // when the current phase began

  NestedCircles nested_;
  Squares squares_;
  Target target_;
  LastCircle lastCircle_;
  Rainbow rainbow_;

  // The red that the squares fade into turns out to be the protagonist, seen from very close.
  double spriteIndex_ = FRAMEWINSTARTSOLO;
  double pscale_;
  Vec2 focus_;  // the point of the sprite that stays in the middle of the screen
};

}  // namespace talven
