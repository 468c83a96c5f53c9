#pragma once

#include <array>

#include "platform/color.h"
#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;

// The spikes around the duets core's boss, and the patterns in which it shoots them.
class RingAttacks {
 public:
  enum class Phase { rest, prepare, attack };
  enum class Pattern {
    comb,     // a few spikes stand out while the ring turns
    barrage,  // one group after another
    sweep,    // a wave along the ring
    wall,     // all but two openings; every third attack
  };

  // Rests, with spikes that are the fewer, longer and faster the less health the boss has.
  void arm(int bHealth);
  // Runs the current phase. True when that is over: `nextPhase` is due.
  bool step(Game& game);
  void nextPhase(Game& game);
  void retract(const Game& game);

  Phase phase() const { return phase_; }
  Pattern pattern() const { return pattern_; }
  int numSpikes() const { return armament_.numSpikes; }
  // Whether they are long enough to reach through the ring around the boss.
  bool piercesRim() const;
  // Whether a spike that has been shot points within `halfWidth` of `theta`.
  bool strikes(double theta, double halfWidth) const;

  void draw(Canvas& canvas, Vec2 centre, double r, Color color) const;

 private:
  struct Armament {
    int numSpikes = 24;
    int spikeInterval = 8;  // between spikes that act together
    double spikeSize = 64;
  };
  struct RingSpike {
    double spikeHeight = 0;
    double spikeReadying = 0;  // these two are flags, but in the sweep they count ticks down
    double spikeAttacking = 0;
  };

  void choosePattern(Game& game);
  bool opensWith(int i) const;
  void shoot(Game& game, RingSpike& spike, bool audible = true) const;
  void stepComb(Game& game);
  void stepBarrage(Game& game);
  void stepSweep(Game& game);
  void stepWall(Game& game);
  double angleAt(double i) const;

  int bHealth_ = 3;
  Armament armament_;
  std::array<RingSpike, 24> spikes_{};
  double spikeOffset_ = 0;
  Phase phase_ = Phase::rest;
  Pattern pattern_ = Pattern::comb;
  double attackTimer_ = 0;
  int attackNum_ = 0;  // since the last wall
  int attackDir_ = 1;
  int attackStep_ = 0;  // the barrage's group, or the sweep's spike
};

}  // namespace talven
