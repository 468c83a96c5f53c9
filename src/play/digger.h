#pragma once

#include "platform/color.h"
#include "play/walker.h"

namespace talven {

// A walker in a level or a run: it digs to the inner side of its rim and jumps from there. Its
// owner knows the planet, so the owner tests for landings and raises the dust.
struct Digger : Walker {
  // Grains of dust for each character.
  static constexpr int jumpDust = 5;  // and a hard landing
  static constexpr int blockedDust = 12;
  static constexpr int landingDust = 20;

  bool jumpBuffered = false;  // a press came a little early and is tried again each step

  // Fills the counters from the keys and the buffered press. Touches are added after this.
  void readInput(const Game& game);
  // Turns the counters into a step along the rim.
  void walk(const Game& game, double planetR, double invertMin);

  // A step in the air is `slowJump`, then the owner's landing tests, then `fly`.
  void slowJump(const Game& game);
  // Moves along the radius and stops at the rim. True for a hard landing, which it lets be felt; a
  // planet smaller than `hardFromR` is always landed on softly.
  bool fly(Game& game, double planetR, double hardFromR);
  // Whether a jump has brought the first character near enough to land on a planet.
  bool reaches(Vec2 planetCentre, double planetR) const;
  // Ends a jump with a thud, at the distance of a new planet's rim.
  void touchDown(Game& game, double planetR);

  // Answers this step's press: with a jump if `canJump`, else with a dig. True for a jump.
  bool act(Game& game, double planetR, bool canJump);

  // The middle of a character's body; `half` 1 is its mirror image across the planet.
  Vec2 middleOf(int c, Vec2 planetCentre, int half = 0) const;
};

// The thud of a dig that found no gap.
void blockDig(Game& game);

// At a character that lands on a planet.
void emitRedParticles(Game& game, Vec2 at, Color color);
// At a character that dies or comes back.
void emitDeathBurst(Game& game, Vec2 at, Color color);

}  // namespace talven
