#pragma once

#include <cstdint>
#include <deque>

namespace talven {

struct Game;

// How fast an orb turns at its distance from the centre.
enum class OrbTurn {
  shear,          // clockwise outside a circle as high as the screen, the other way inside it
  fastBackShear,  // the reverse, at twice the rate
  whirl,          // clockwise; all but still on a circle as wide as the screen
  backWhirl,
};

struct OrbStyle {
  OrbTurn orbAnimType = OrbTurn::shear;
  bool outward = false;
  bool fine = false;  // the final scene's: smaller and quicker
};

// A stream of dots that spiral into a centre or out of it. Its owner places and draws them.
class OrbField {
 public:
  struct Orb {
    std::int64_t index = 0;  // in order of birth
    double orbR = 0;
    double orbTheta = 0;
    double orbSize = 0;

    int shade() const { return static_cast<int>(index % 2); }
  };

  explicit OrbField(OrbStyle style) : style_(style) {}

  // Adds one orb, moves them all, and drops those that have arrived.
  void animateWinOrbs(Game& game);

  const std::deque<Orb>& orbs() const { return orbs_; }

  // Outward orbs grow in as they leave the middle: their share of `orbSize`, which is 1 from then
  // on and not above 0 before they show.
  double growth(const Orb& orb) const;

 private:
  void spawn(Game& game);
  void move(const Game& game, Orb& orb) const;

  OrbStyle style_;
  std::deque<Orb> orbs_;
  std::int64_t born_ = 0;
};

}  // namespace talven
