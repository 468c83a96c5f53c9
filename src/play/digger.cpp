/*
 * Moves a character along the radius of its rim and turns presses into jumps and digs. Distances
 * run from the planet's centre, so a positive jumpSpeed leads away from the rim on both sides:
 * outward from the outer one, inward from the inner one. In the air, slowJump lowers the speed and
 * fly applies it until r is set back to planetR, and act takes that exact equality as the sign of
 * standing.
 */
#include "play/digger.h"

#include "foundation/audio.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr double hardLandingSpeed = 5;
constexpr double bufferReach = 64;  // a press counts from this far above the rim

void thump(Game& game) { setScreenShake(game, 2, 4); }

}  // namespace

void Digger::readInput(const Game& game) {
  counters = readKeys(game);
  // In the double schemes the action repeats for as long as both halves are held.
  if (jumpBuffered && !isDouble(game.settings.controlScheme)) counters.numRight = 1;
}

void Digger::walk(const Game& game, double planetR, double invertMin) {
  movePlayer(game);
  theta = modAngle(theta + getPlayerThetaSpeed(game.gameSpeed, planetR, invertMin));
}

void Digger::slowJump(const Game& game) { jumpSpeed -= gait.jumpDec * game.gameSpeed; }

bool Digger::fly(Game& game, double planetR, double hardFromR) {
  const bool inside = playerAllFlipped();
  // abs turns an overshoot past the centre back into a distance: from r = 3 at speed 5 inside, -2
  // becomes 2.
  r = std::abs(r + (inside ? -jumpSpeed : jumpSpeed) * game.gameSpeed);
  if (inside ? r < planetR : r > planetR) return false;

  // Read before jumpSpeed is cleared below.
  const bool hard = inside && planetR >= hardFromR && jumpSpeed < -hardLandingSpeed;
  if (hard) {
    thump(game);
    playStepSound(game);
  }
  jumpSpeed = 0;
  r = planetR;
  return hard;
}

bool Digger::reaches(Vec2 planetCentre, double planetR) const {
  return getDist(planetCentre, pos) <= planetR + characterSize;
}

void Digger::touchDown(Game& game, double planetR) {
  setScreenShake(game, 4, 9);
  playSound(game, sndLand);
  jumpSpeed = 0;
  r = planetR;
}

bool Digger::act(Game& game, double planetR, bool canJump) {
  if (counters.numRight < 1) return false;
  if (r != planetR) {
    // With a rim at 200, a press counts from r = 136, and only on the way back to it from inside.
    if (r < planetR && jumpSpeed < 0 && planetR - r <= bufferReach) jumpBuffered = true;
    return false;
  }
  // A press during a dig is kept for later; otherwise this empties the buffer as the press is
  // spent.
  jumpBuffered = playerAnyDigging();
  if (jumpBuffered) return false;
  if (!canJump) {
    startDig();
    return false;
  }
  jumpSpeed = gait.jumpSpeedMax;
  thump(game);
  playJumpSound(game);
  return true;
}

Vec2 Digger::middleOf(int c, Vec2 planetCentre, int half) const {
  const double up = chars[c].charFlipped ? -1 : 1;
  return polar(planetCentre, r + up * characterSize / 2, thetaOf(c + half));
}

void blockDig(Game& game) {
  playSound(game, sndDigBlocked);
  thump(game);
}

void emitRedParticles(Game& game, Vec2 at, Color color) {
  ParticleKit& kit = game.particles;
  kit.deathParts.direction = {0, 360};
  kit.burst(kit.deathParts, color, at, 8);
}

void emitDeathBurst(Game& game, Vec2 at, Color color) {
  constexpr int count = 12;
  ParticleKit& kit = game.particles;
  kit.deathParts.speed = {6, 8};
  kit.deathParts.speedChange = -0.1;
  kit.deathParts.direction = {0, 360};
  if (game.stage.room == rmGame) {
    kit.burst(kit.deathParts, game.palette.color1, at, count);
    kit.burst(kit.deathParts, game.palette.color2, at, count);
  }
  kit.burst(kit.deathParts, color, at, count);
}

}  // namespace talven
