#pragma once

#include "vorlane/death_screen.h"
#include "vorlane/vorl_player.h"

namespace talven {

// The end of a run, from its fatal hit on: a flash that shows what struck, a burst, and the death
// screen.
class RunDeath {
 public:
  RunDeath(Game& game, objVorlPlayer& player, const PlanetChain& chain, RunHit hit);

  void step(Game& game, const objVorlPlayer& player, PlanetChain& chain);
  // A spike that strikes the other character of a duet afterwards vanishes too.
  void hitAgain(PlanetChain& chain, RunHit hit);
  void drawFlash(const Game& game, Canvas& canvas, const objVorlPlayer& player,
                 const PlanetChain& chain) const;

  // The characters are let go between the flash and the death screen.
  bool holdsPlayer() const { return flashingFace_ > 0 || screen_.isDying(); }
  const RunHit& hit() const { return hit_; }
  const DeathScreen& screen() const { return screen_; }

 private:
  void endFlash(Game& game, const objVorlPlayer& player, PlanetChain& chain);

  RunHit hit_;
  bool bothDead_ = false;
  int flashingFace_ = 15;  // steps
  DeathScreen screen_;
};

// Whether the characters' planet has outgrown the screen.
bool fillsScreen(const Game& game, const PlanetChain& chain);

}  // namespace talven
