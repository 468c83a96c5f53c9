#pragma once

#include "play/digger.h"
#include "play/planet.h"

namespace talven {

// The characters of a level: one, or two that stand half a turn apart.
struct objPlayer : Digger {
  PlanetHandle planet;
  std::array<double, 2> colorCooldown{};  // ticks until a character can be painted again
  double imageAngle = 0;                  // degrees; the win glide turns on from it

  void step(Game& game, Level& level);
  void draw(const Game& game, const Level& level, Canvas& canvas) const;

  // Whether a dig of character `c` would now pass gap `g` of its planet.
  bool checkCanDig(const Game& game, const Level& level, int g, int c) const;
  // Lands the characters on a planet inside their own.
  void hitPlanet(Game& game, Level& level, PlanetHandle target);

  // The centre of the planet that a character stands on.
  Vec2 centreOf(const Level& level, int c) const;
  // Whether a character is drawn light on dark.
  bool isLight(const Game& game, const Level& level, int c) const;
  // A character's shade if it has one, else `plain`.
  Color shadeOr(const Game& game, int c, Color plain) const;

  void emitPlayerParticles(Game& game, const Level& level, int count) const;
  void emitDeathParticles(Game& game, const Level& level) const;
  // 2 where each character has a mirror image, else 1.
  int imageCount(const Level& level) const;
};

}  // namespace talven
