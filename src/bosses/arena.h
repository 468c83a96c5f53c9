#pragma once

#include "foundation/game.h"
#include "play/planet.h"

// What the fights do alike to the planets, the characters and the speakers.

namespace talven {

// The radius that the start planet opens to for a fight.
inline double arenaR(const Game& game) { return game.screen.rh / 2 - 10; }

// Whether a planet's gap is still there to dig: until the characters are in, the boss is quiet.
inline bool isUndug(const objPlanet& planet) { return planet.gaps[0].invertMargin > 0; }

// Sets a planet's radius, taking along characters who stand on it.
void resizeCarrying(Level& level, objPlanet& planet, double r);
// Eases the start planet to its standing size or, once it has been dug, open to the arena's.
void sizeArena(const Game& game, Level& level, objPlanet& start);

// How far from the centre a boss of radius `r` is just within a jump of the start planet's rim.
double orbitInReach(const Level& level, double r);
// The middle of the first character, were it inside the start planet.
Vec2 middleInArena(const Level& level);

// How a boss turns its face back up and comes to the screen's centre: `turnDivisor` eases its
// facing, and its place snaps at `snap` pixels.
struct Glide {
  double turnDivisor = 8;
  double snap = 5;
};
void faceUpAtCentre(const Game& game, objPlanet& body, Glide glide = {});

// After a death the characters slide to the start planet's gap by the long way round.
void sendBackToStart(Level& level);

// Shakes the screen as every strike does.
void shakeForStrike(Game& game);
// The cry of a struck boss; at its last the music stops.
void playStrikeSounds(Game& game, bool beaten);
// Red shards from the characters' planet.
void emitBossParticles(Game& game, const Level& level);
// Starts a loop unless it is running, so that it comes back when the effects are switched on.
void keepLooping(Game& game, Sound sound);

}  // namespace talven
