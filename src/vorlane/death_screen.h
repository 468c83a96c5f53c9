#pragma once

#include "vorlane/death_buttons.h"
#include "vorlane/death_tally.h"

namespace talven {

// What follows a run's fatal hit: a delay, then a disc that grows over the field and carries the
// tally, and at last a wipe to the room that the player chooses.
class DeathScreen {
 public:
  DeathScreen(const Game& game, int lvlScore)
      : score_{lvlScore}, tally_(game, lvlScore), buttons_(game, tally_.figuresFoot(game)) {}

  void step(Game& game);
  void draw(const Game& game, Canvas& canvas) const;

  // Whether the delay is over.
  bool isDying() const;
  double deathScreenSize() const { return deathScreenSize_; }
  int lvlScore() const { return score_.lvlScore; }
  const DeathTally& tally() const { return tally_; }
  const DeathButtons& buttons() const { return buttons_; }

 private:
  void poll(Game& game);
  void snapDeathScreen(Game& game);
  void wipe(Game& game, RoomId targetRoom);

  RunScore score_;
  DeathTally tally_;
  DeathButtons buttons_;
  double deathTimer_ = 0;       // ticks since the hit
  double deathScreenSize_ = 0;  // the radius of the disc
  double newScreenSize_ = 0;    // the radius of the wipe
};

}  // namespace talven
