/*
 * Holds the steps that the boss fights share: sizing the start planet, placing a boss and the
 * character inside it, and answering strikes and deaths. Nothing is stored here. The functions
 * work on the level and game passed in, and those that ease a value move it one step per call, so
 * a fight calls them on every step.
 */
#include "bosses/arena.h"

#include "foundation/audio.h"
#include "play/level.h"

namespace talven {

void resizeCarrying(Level& level, objPlanet& planet, double r) {
  // Standing on the planet is recognised by equal radii, so this test has to come before planet.r
  // changes.
  if (level.isCurrent(planet) && level.player.r == planet.r) level.player.r = r;
  planet.r = r;
}

void sizeArena(const Game& game, Level& level, objPlanet& start) {
  // The developer key O takes the characters inside without a dig.
  const bool entered = start.gaps[0].invertMarginTarget == 0 || !level.isCurrent(start);
  const double target = entered ? arenaR(game) : level.invertMin;
  resizeCarrying(level, start, game.animateTo(start.r, target, 6, 2));
}

double orbitInReach(const Level& level, double r) {
  // With a rim at 350, a boss of radius 100 and a headroom of 80, the orbit is 170: the boss's
  // edge reaches 270, 80 short of the rim. A start planet too small for that gives 0, the centre.
  const double headroom = level.player.gait.jumpHeightMax() + characterSize / 2;
  return std::max(level.startPlanet().r - r - headroom, 0.0);
}

Vec2 middleInArena(const Level& level) {
  return polar(level.startPlanet().pos, level.player.r - characterSize / 2, level.player.theta);
}

void faceUpAtCentre(const Game& game, objPlanet& body, Glide glide) {
  body.t = game.animateTo(body.t, pi / 2, glide.turnDivisor, 0.01);
  body.pos = game.animateTo(body.pos, game.screen.centre(), 8, glide.snap);
}

void sendBackToStart(Level& level) {
  level.checkpoint = level.start;
  level.death.deathDir = -wayToCheckpoint(level);
}

void shakeForStrike(Game& game) { setScreenShake(game, 10, 15); }

void playStrikeSounds(Game& game, bool beaten) {
  playSound(game, sndBossHit);
  playSound(game, beaten ? sndBossDeath : sndBossHurt);
  if (beaten) stopMusic(game);
}

void emitBossParticles(Game& game, const Level& level) {
  const double spread = level.player.r / 2;
  ParticleKit& kit = game.particles;
  kit.playerSystem.burst(kit.bossParts,
                         {level.current().pos, {spread, spread}, Spread::inverseGaussian},
                         32 * level.player.numDuet);
}

void keepLooping(Game& game, Sound sound) {
  // Fights call this on every step, and the playing test stops the loops from piling up.
  if (game.settings.soundOn && !isSoundPlaying(game, sound)) playSoundLoop(game, sound);
}

}  // namespace talven
