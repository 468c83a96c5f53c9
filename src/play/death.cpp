/*
 * Runs a death from the touch to the return of the characters, with its phase held in level.death.
 * hitPlayer opens it and, outside fights and the finale, resets the checkpoint planet at once.
 * stepDeath then moves it on: stepDelay turns the delay into the return, and respawn ends that.
 * slideToCheckpoint has to run alongside, because it sets the radius and the onGap flag that
 * readyToRespawn waits for.
 */
#include "play/death.h"

#include "foundation/audio.h"
#include "foundation/frames.h"
#include "play/level.h"
#include "play/spawner.h"

namespace talven {
namespace {

constexpr double respawnLength = 5;
// Ten degrees a step at a gameSpeed of 1, so the longest way, half a turn, takes about 18 steps.
constexpr double slideSpeed = pi / 18;

// Makes the planet that the characters came from ready to be played again.
void restoreCheckpoint(const Game& game, Level& level) {
  objPlanet& planet = level.planets[level.checkpoint];
  const Row& row = level.table->rows[planet.row];
  planet.delayDoubleSpikes(game);
  for (Spike& spike : planet.spikes) {
    spike.spikeOutside = spike.spikeRotating = false;
    spike.spikeTimer = spike.restartTimer;
    spike.spikeJumpSpeed = 0;
    if (spike.kind.spikeChaser) spike.spikeTheta = spike.homeTheta;
  }
  planet.gaps.invertDistMoving = row.invertDistMoving;
  planet.gaps.movingDig = row.movingDig;
  // On a checkpoint row the characters come back inside and need no gap.
  if (checkIsCheckpoint(level.WINSCORE(), planet.row)) return;
  // The arc is set along with its target, which leaves easeArc nothing to do and the gaps open at
  // once.
  for (DigGap& gap : planet.gaps.gap) gap.invertArc = gap.invertTarget = INVERTARC;
  planet.gaps.invertToggle = row.invertToggle;
}

void countDeath(Game& game, const Level& level) {
  if (game.speedRun.speedRun) ++game.speedRun.speedRunDeaths;
  // Deaths in a fight count toward a speed run but not toward the level's own tally.
  if (level.fight) return;
  if (game.run.lvlDeaths == 0) level.hud.burstSkull(game);
  ++game.run.lvlDeaths;
}

void stepDelay(Game& game, Level& level) {
  Death& death = level.death;
  death.deathTimer += game.gameSpeed;
  // A new shake starts only when the last has ended, so the stronger one from hitPlayer plays out
  // first.
  if (!game.stage.shake.screenShaking) setScreenShake(game, 2, 2);
  if (death.deathTimer < death.deathLimit) return;
  if (level.finale) {
    stopAllAudio(game);
    return gotoRoom(game, rmGame);
  }
  death.deathDelaying = false;
  death.deathTimer = 0;
  death.isDying = true;
  // Cleared for each return, since slideToCheckpoint only sets it.
  death.onGap = false;
  level.player.planet = level.checkpoint;
  level.currentRow = level.current().row;
  if (level.fight) level.fight->onReturn(game, level);
}

bool readyToRespawn(const Level& level) {
  const objPlanet& planet = level.current();
  // slideToCheckpoint holds the characters at half of rh while the planet is larger than that, so
  // the radii can settle on the same value only once the planet is no larger.
  if (!level.death.onGap || level.player.r != planet.r) return false;
  if (level.fight) return level.fight->readyToRespawn(level);
  return planet.r == level.invertMin && !level.planets.exists(planet.child);
}

// A second death before the next landing leads one planet farther back.
void rebuildChain(Game& game, Level& level) {
  objPlanet& planet = level.current();
  planet.sibling = planet.self;
  if (level.planets.exists(planet.parent)) level.checkpoint = planet.parent;
  level.planets.forEach([&](const objPlanet& other) {
    if (other.row > planet.row) level.planets.destroy(other.self);
  });
  nextRow(game, level);
}

void respawn(Game& game, Level& level) {
  level.death.isDying = false;
  // respawnTimer takes over from isDying here, so settling() stays true through the change.
  level.death.respawnTimer = respawnLength;
  playSound(game, sndChime);
  setScreenShake(game, 4, 4);

  // They rise out of the ground with the second half of a dig.
  objPlayer& player = level.player;
  player.theta = modAngle(level.current().gaps.invertStart);
  player.startDig();
  for (Character& character : player.chars) character.imageIndex = FRAMEPLAYERDIGFLIP;
  if (level.fight) {
    player.setFlipped(false);
    game.run.lvlTime = 0;
    level.fight->onRespawn(game, level);
  } else {
    player.setFlipped(checkIsCheckpoint(level.WINSCORE(), level.current().row));
    rebuildChain(game, level);
  }
  player.emitDeathParticles(game, level);
}

}  // namespace

bool Death::takeHit(const Game& game) {
  // A health of 2 survives one touch, which leaves 1; the next leaves 0 and is fatal. While a
  // death is running a touch still lowers health, but the result is false.
  if (!game.DEBUG) --health;
  return health <= 0 && !running();
}

void hitPlayer(Game& game, Level& level, bool bySpike) {
  Death& death = level.death;
  if (!death.takeHit(game)) return;
  playSound(game, sndCrash);
  // Returns before deathDelaying is set, so a catch starts no death and counts none.
  if (bySpike && level.finale) return level.finale->catchPartner(game, level);
  setScreenShake(game, 7, 12);
  death.deathDelaying = true;
  death.health = 1;
  countDeath(game, level);

  objPlayer& player = level.player;
  player.jumpSpeed = player.moveSpeed = 0;
  if (level.fight || level.finale) {
    player.emitDeathParticles(game, level);
    if (level.fight) level.fight->onFatalHit(game, level);
    return;
  }
  // The trail starts at the middle of the body.
  if (player.playerAllFlipped()) player.r -= characterSize / 2;
  // With one character inside and one outside neither adjustment applies, and r stays as it is.
  if (!player.playerAnyFlipped()) player.r += characterSize / 2;
  death.deathDir = wayToCheckpoint(level);
  restoreCheckpoint(game, level);
}

int wayToCheckpoint(const Level& level) {
  const double gap = level.planets[level.checkpoint].gaps.invertStart;
  // A turn of exactly zero counts as +1, so the direction is never 0 and the slide can always
  // move.
  return shorterTurn(level.player.theta, gap) < 0 ? -1 : 1;
}

void stepDeath(Game& game, Level& level) {
  if (level.death.deathDelaying) {
    // A pause freezes the delay only; the return below does not look at it.
    if (!game.gamePaused) stepDelay(game, level);
  } else if (readyToRespawn(level)) {
    respawn(game, level);
  } else {
    setScreenShake(game, 2, 1);
  }
}

void slideToCheckpoint(const Game& game, Level& level) {
  objPlayer& player = level.player;
  Death& death = level.death;
  const objPlanet& planet = level.current();
  if (death.isDying) {
    // On a planet larger than half of rh the characters travel at that radius instead of the
    // rim's.
    const double rim = std::min(game.screen.rh / 2, planet.r);
    player.r = game.linLerp(player.r, rim, player.r < rim ? 9 : 7);
    const double gap = planet.gaps.invertStart;
    const double stride = slideSpeed * game.gameSpeed;
    if (checkPointBounds(shorterTurn(player.theta, gap), stride)) death.onGap = true;
    player.theta = modAngle(death.onGap ? gap : player.theta + death.deathDir * stride);
  }
  // Recorded during the delay too, when the player's position here does not change; drawOrbs fans
  // such points out by their number.
  death.trail.record(player.r, player.theta);
  player.placeAround(planet.pos);
}

}  // namespace talven
