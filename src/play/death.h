#pragma once

#include <vector>

// From a fatal touch to the respawn: a delay in which all stands still, a return in which the
// characters slide back to the checkpoint, and a short grace.

namespace talven {

class Canvas;
struct Game;
struct Level;

// The orbs that stand for the characters from their death until they are back.
class DeathTrail {
 public:
  void record(double r, double theta) { points_.push_back({r, theta}); }
  // Drops the oldest point if there are too many, or in any case once the death is `over`.
  void trim(bool over);
  void draw(const Game& game, const Level& level, Canvas& canvas) const;

 private:
  struct Point {
    double r, theta;
  };
  std::vector<Point> points_;
  int dropped_ = 0;
};

struct Death {
  bool deathDelaying = false;
  bool isDying = false;  // the return
  double deathTimer = 0;
  double deathLimit = 24;
  double respawnTimer = 0;
  int deathDir = 1;    // the way round that the characters slide
  bool onGap = false;  // they have got there, and now move with the gap
  int health = 1;
  DeathTrail trail;

  bool running() const { return deathDelaying || isDying; }
  // Spikes, gaps and orbits hold still.
  bool settling() const { return isDying || respawnTimer > 0; }
  // Counts a touch. True when it takes effect: not while invincible or already dying.
  bool takeHit(const Game& game);
};

// A touch of a spike, a boss, its shots or the red disc: deadly, but for a spike on the reverse
// level, which is the partner, and is caught.
void hitPlayer(Game& game, Level& level, bool bySpike = false);
// The shorter way round from the characters to the checkpoint's gap, +1 or -1.
int wayToCheckpoint(const Level& level);

// The controller's part and the characters' part of a running death.
void stepDeath(Game& game, Level& level);
void slideToCheckpoint(const Game& game, Level& level);

}  // namespace talven
