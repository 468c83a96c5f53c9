#pragma once

#include <array>

#include "platform/color.h"
#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;

// The marks on the rims of the invert core's boss. They repeat each half turn and on both discs. A
// dig breaks the one underfoot, which becomes a trap: stepped on, it soon raises a spike.
class HitSpots {
 public:
  static constexpr int numHitSpots = 6;

  int numHitSpotsActive() const { return numHitSpotsActive_; }
  // Where spot `i` begins, less a quarter turn.
  double angleOf(int i) const { return i * pi / numHitSpots + hitSpotOffset_; }
  bool isActiveAt(double theta) const { return spots_[indexAt(theta)].hitSpotActive; }

  void breakAt(double theta);
  // Works the traps and turns the spots. True if a spike is out at `theta`.
  bool step(Game& game, double theta);

  // Around a disc of radius `r`; unbroken spots stand out by `band`.
  void draw(const Game& game, Canvas& canvas, Vec2 centre, double r, double band,
            Color color) const;

 private:
  struct Spot {
    bool hitSpotActive = true;
    bool hitSpotAttacking = false;
    double hitSpotAttackDelay = 0;  // ticks until the spike rises or sinks

    void countDown(Game& game);
    double spikeHeight() const;
  };

  int indexAt(double theta) const;

  std::array<Spot, numHitSpots> spots_{};
  int numHitSpotsActive_ = numHitSpots;
  double hitSpotOffset_ = 0;
  int hitSpotDir_ = 1;
};

}  // namespace talven
