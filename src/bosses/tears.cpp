/*
 * Stores a pair of drops as two fixed origins, one shared direction and one distance, so a whole
 * pair moves by raising a single number. shed() adds pairs during a cry, fly() moves them, touch()
 * tests them for a hit, and splashOn() or retire() removes those that have gone far enough.
 */
#include "bosses/tears.h"

#include "foundation/audio.h"
#include "platform/canvas.h"
#include "play/level.h"

namespace talven {
namespace {

constexpr double tearSpeed = 6;
constexpr double eyeDepth = 56;  // from the boss's rim back to where a tear starts

}  // namespace

// Eye 0 stands for both: the origins lie equally far to either side of the line of flight, so both
// drops are equally far from a centre on that line.
bool Tears::Tear::isPast(Vec2 centre, double reach) const {
  return getDist(centre, end(0)) >= reach;
}

void Tears::shed(const objPlanet& boss, double cryTimer, double cryLength) {
  // The timer must hit an exact multiple of the interval. With a length of 120 and an interval of
  // 8, tick 0 is held back by the limit of 7.5 and the first pair falls at tick 8.
  if (cryTimer < cryLength / 16 || std::fmod(cryTimer, kind_.tearInterval) != 0) return;
  tears_.push_back({.origins = {polar(boss.pos, kind_.tearDist, boss.t - pi / 2),
                                polar(boss.pos, kind_.tearDist, boss.t + pi / 2)},
                    .heading = polar({}, 1, boss.t),
                    .tearR = boss.r - eyeDepth});
}

void Tears::fly(const Game& game) {
  for (Tear& tear : tears_) tear.tearR += tearSpeed * game.gameSpeed;
}

bool Tears::touch(Vec2 point) const {
  return std::ranges::any_of(tears_, [&](const Tear& tear) {
    return std::min(getDist(tear.end(0), point), getDist(tear.end(1), point)) < kind_.killRadius;
  });
}

void Tears::retire(Vec2 centre, double reach) {
  std::erase_if(tears_, [&](const Tear& tear) { return tear.isPast(centre, reach); });
}

void Tears::splashOn(Game& game, const objPlanet& planet) {
  const double reach = planet.r - 5;
  ParticleKit& kit = game.particles;
  // The bursts need the drops' last places, so they come before retire() erases the same pairs.
  for (const Tear& tear : tears_) {
    if (!tear.isPast(planet.pos, reach)) continue;
    for (const int eye : {0, 1}) kit.playerSystem.burst(kit.bossTearParts, tear.end(eye), 1);
  }
  retire(planet.pos, reach);
}

void Tears::draw(const Game& game, Canvas& canvas, double radius, double range,
                 double alpha) const {
  for (const Tear& tear : tears_) {
    for (const int eye : {0, 1}) {
      canvas.disc(tear.end(eye), radius * (1 - tear.tearR / range), {game.palette.colorRed, alpha});
    }
  }
}

void killByTear(Game& game, Level& level) {
  stopSound(game, sndBossHurt);
  stopSound(game, sndBossDeath);
  hitPlayer(game, level);
}

double tearAlpha(const Level& level) { return 1 - level.death.deathTimer / level.death.deathLimit; }

}  // namespace talven
