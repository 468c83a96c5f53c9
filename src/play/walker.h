#pragma once

#include <array>
#include <optional>

#include "foundation/room.h"
#include "foundation/touch_controls.h"
#include "platform/vec2.h"

namespace talven {

// Characters are as wide as they are tall.
inline constexpr double characterSize = 64;

// How fast a character walks and jumps, per tick.
struct Gait {
  double moveAccel = 25;
  double moveSpeedMax = 100;
  double jumpSpeedMax = 18;
  double jumpDec = 2;

  // A jump's speeds added up tick by tick: the figure by which planets are spaced.
  constexpr double jumpHeightMax() const { return jumpSpeedMax * (jumpSpeedMax / jumpDec + 1) / 2; }
};

// What each of a walker's characters has for itself.
struct Character {
  bool charFlipped = false;  // on the inner side of the rim
  bool charDigging = false;
  std::array<bool, 2> charWillDig{};  // by gap: it was diggable at the dig's pre-check
  double imageIndex = 0;
  std::optional<int> charShade;
};

// The two frames of a dig at which its owner has something to decide.
enum class DigMoment { none, preCheck, flip };

// One character on the rim of a planet, or two that move together half a turn apart: what the
// players of both modes and both home screens have in common. It does not know its planet; the
// owner passes in the planet's radius.
struct Walker {
  Gait gait;
  int numDuet = 1;
  std::array<Character, 2> chars{};

  double theta = 0;
  double r = 0;  // from the planet's centre; exactly its radius while standing
  Vec2 pos;      // of the first character's feet
  double moveSpeed = 0;
  int moveDir = 1;  // +1 lowers `theta`
  double jumpSpeed = 0;

  InputCounters counters;
  TouchOverlay overlay;

  double thetaOf(int c) const { return theta + c * pi; }
  bool playerAllFlipped() const { return chars[0].charFlipped && chars[numDuet - 1].charFlipped; }
  bool playerAnyFlipped() const { return chars[0].charFlipped || chars[numDuet - 1].charFlipped; }
  bool playerAnyDigging() const { return chars[0].charDigging || chars[numDuet - 1].charDigging; }
  bool isAirborne(double planetR) const { return jumpSpeed != 0 || r != planetR; }
  // Whether a foot comes down in this step.
  bool playerIsStepping(double planetR) const;

  void setFlipped(bool flipped);
  void startDig();
  void placeAround(Vec2 centre);

  // Turns the counters into a speed and a direction.
  void movePlayer(const Game& game);
  // This step's change of `theta`. On a planet smaller than `invertMin` it is that of `invertMin`.
  double getPlayerThetaSpeed(double gameSpeed, double planetR, double invertMin) const;

  // Advances a character's frame through its dig, run, jump or stand. With `chase` a run has
  // frames of its own to start and stop with.
  DigMoment animate(int c, double gameSpeed, double planetR, bool chase = false);

  // How many grains of dust a footfall raises.
  int footfallDust() const { return static_cast<int>(moveSpeed / 100) + 1; }
  // Kicks dust up and back from a character's feet; `half` 1 is its mirror image across the planet.
  void emitDust(Game& game, int c, Vec2 planetCentre, Color color, int count, int half = 0) const;

  CharacterState state(int row, double planetR) const;
};

}  // namespace talven
