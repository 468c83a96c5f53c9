/*
 * Moves and animates the spikes of a planet and counts which of them touch the characters. In a
 * full step each spike goes through hiding, its radius, its walk, flip and leap, and last its
 * animation, which reads the results of the others. The settling step keeps only hiding, radius
 * and animation. Timers and positions live in the spike itself, so both kinds of step can take
 * turns on the same spikes. Counting touches changes nothing and leaves the hits to the caller.
 */
#include "play/planet_spikes.h"

#include "foundation/frames.h"
#include "play/level.h"

namespace talven {
namespace {

constexpr double batHeight = characterSize - 12;  // in from the rim
constexpr double spikeJumpSpeedMax = 8;
constexpr double spikeJumpSpeedDec = 0.5;
constexpr double homingSpeed = 1.6;  // times that of the chase

bool isLeftBehind(const Level& level, const objPlanet& planet) {
  return planet.row < level.current().row;
}

// A spike with an owner shows only on its owner's half of the planet.
void hideSpikes(const objPlanet& planet, Spike& spike) {
  // Zero means that a fade is off. The hiding count runs on for as long as the spike is hidden, so
  // a positive value also means hidden; the revealing count returns to 0 when it is done.
  if (spike.spikeHiding > 0) spike.spikeHiding += SPIKEIMSPEED;
  if (spike.spikeRevealing > 0) spike.spikeRevealing += SPIKEIMSPEED;
  if (spike.spikeRevealing > SPIKEHIDELENGTH) spike.spikeRevealing = 0;
  if (spike.spikeHidden == 0) return;

  const bool onFarHalf =
      checkAngleBounds(spike.spikeTheta, planet.followTheta + pi / 2, planet.followTheta - pi / 2);
  // Owner 1 loses sight of its spike on the far half, owner 2 on the near one: for spikeHidden 2
  // and onFarHalf false, false == false gives hidden.
  const bool hidden = onFarHalf == (spike.spikeHidden == 1);
  // Without a change of side the running fade must not start again.
  if (hidden == (spike.spikeHiding > 0)) return;
  spike.spikeHiding = hidden ? 1 : 0;
  spike.spikeRevealing = hidden ? 0 : 1;
}

void setSpikeR(const Level& level, const objPlanet& planet, Spike& spike) {
  const double r = planet.r;
  if (spike.kind.spikeFlying) {
    // A flyer keeps batHeight in from the rim, but on a small planet no nearer the centre than the
    // scaled height.
    spike.spikeR = std::max(r - batHeight, batHeight * planet.scale);
    // On a planet left behind it moves out by what the planet has grown beyond invertMin, up to
    // the rim.
    if (isLeftBehind(level, planet)) spike.spikeR = std::min(r, spike.spikeR + r - level.invertMin);
    return;
  }
  // A jumper keeps its own radius only while it is 2 or more off the rim; nearer than that it is
  // put back on it. The snap also ends a leap when the characters die or the view pulls out.
  const bool leaping = spike.kind.spikeJumping && r >= level.invertMin &&
                       std::abs(spike.spikeR - r) >= 2 && !level.zoom.pullingOut() &&
                       !level.death.running();
  if (!leaping) spike.spikeR = r;
}

// What a chaser is about: running after the characters on their planet, or, once they have left
// it behind, back to where it was put.
enum class Chase { idle, after, home };

Chase chaseOf(const Level& level, const objPlanet& planet, const Spike& spike) {
  if (!spike.kind.spikeChaser) return Chase::idle;
  if (level.isCurrent(planet) && !level.death.isDying &&
      spike.checkCanChase(level.player, planet.r, level.invertMin)) {
    return Chase::after;
  }
  if (level.rules.chasersGoHome && isLeftBehind(level, planet) &&
      spike.spikeTheta != spike.homeTheta) {
    return Chase::home;
  }
  return Chase::idle;
}

void moveChaser(const Game& game, const Level& level, const objPlanet& planet, Spike& spike) {
  const double speed = chaseSpeed(level.player.gait, game.gameSpeed, planet.r, level.invertMin);
  switch (chaseOf(level, planet, spike)) {
    case Chase::after: spike.walk(speed); break;
    case Chase::home:
      spike.walk(homingSpeed * speed);
      // At 1.6 times the chase speed the spike could run past its place. Within one chase step it
      // is set there exactly, because chaseOf compares the two angles for equality and would
      // otherwise keep sending it home.
      if (checkPointBounds(shorterTurn(spike.spikeTheta, spike.homeTheta), speed)) {
        spike.spikeTheta = spike.homeTheta;
      }
      break;
    case Chase::idle: break;
  }
}

// Against the character, at the same speed along the rim.
void moveMirror(const Game& game, const Level& level, const objPlanet& planet, Spike& spike) {
  // The radius is a divisor below.
  if (planet.r <= 0) return;
  const double standingR = level.current().r;
  const double turn = level.player.getPlayerThetaSpeed(game.gameSpeed, standingR, level.invertMin);
  // Equal speed along the rim means equal arcs, not equal angles: a turn of 0.02 at a standing
  // radius of 300 is an arc of 6, which on a planet of radius 600 is a turn of 0.01.
  spike.spikeTheta = modAngle(spike.spikeTheta - turn * standingR / planet.r);
  if (level.isCurrent(planet)) spike.spikeR = level.player.r;
}

void moveSpike(const Game& game, const Level& level, const objPlanet& planet, Spike& spike) {
  // While the view zooms a chaser falls through to the other cases, so it may still walk as a
  // moving spike.
  if (spike.kind.spikeChaser && !level.zoom.zooming()) {
    moveChaser(game, level, planet, spike);
  } else if (planet.mirrorSpikes) {
    moveMirror(game, level, planet, spike);
  } else if (spike.movingSpikes) {
    spike.walk(planet.spikeSpeed * game.gameSpeed);
  }
}

void emitJumperParticles(Game& game, const Level& level, const objPlanet& planet,
                         const Spike& spike) {
  if (planet.r < level.invertMin || !level.isCurrent(planet)) return;
  if (spike.spikeHiding > 0 || spike.spikeRevealing > 0) return;
  const Palette& palette = game.palette;
  // The dust spreads 90 degrees to both sides of the way to the centre: a spike at angle 0 gives
  // 90 to 270.
  const double inward = 180 - toDegrees(spike.spikeTheta);
  ParticleKit& kit = game.particles;
  kit.jumperParts.direction = {inward - 90, inward + 90};
  kit.burst(kit.jumperParts,
            spike.spikeShade > 0 ? palette.getShade(spike.spikeShade) : palette.colorRed,
            polar(planet.pos, planet.r, spike.spikeTheta), 6);
}

bool childPassesUnder(const Game& game, const Level& level, const objPlanet& planet,
                      const objPlanet& child, const Spike& spike) {
  // Only a jumper resting exactly on the rim can be set off, so one in mid-leap is not restarted.
  if (!level.isCurrent(planet) || planet.r < level.invertMin || spike.spikeR != planet.r) {
    return false;
  }
  // Half a step of the planet plus half a step of the spike, so that they cannot slip past each
  // other between two steps. With speeds of 0.04 and 0.02 at game speed 1 the window is 0.03 to
  // either side.
  const double window = std::abs(level.table->tSpeed / 2) + planet.spikeSpeed / 2 * game.gameSpeed;
  const objPlanet* twin = level.planets.find(child.sibling);
  return isWithin(spike.spikeTheta, child.t, window) ||
         (twin && isWithin(spike.spikeTheta, twin->t, window));
}

// A jumper crouches as the next planet passes, leaps at it, and lingers once it is there.
void stepJumper(Game& game, const Level& level, const objPlanet& planet, Spike& spike) {
  const objPlanet* child = level.planets.find(planet.child);
  spike.spikeTimer += game.gameSpeed;
  if (child && childPassesUnder(game, level, planet, *child, spike)) {
    spike.spikeImage = FRAMEJSPIKEJUMPSTART + 1;
    spike.spikeTimer = 0;
  }

  // A positive jump speed leads inward, toward the orbiting child, and a negative one back to the
  // rim.
  spike.spikeR -= spike.spikeJumpSpeed * game.gameSpeed;
  const bool lingering = !child || spike.spikeR < child->r + child->orbitRadius + characterSize + 5;
  // At game speed 1 and without lingering, the starting speed of 8 is used up in 16 steps, after a
  // climb of 68 units. Lingering halves the loss, from the child's outer edge inward.
  spike.spikeJumpSpeed -= spikeJumpSpeedDec * (lingering ? 0.5 : 1) * game.gameSpeed;
  spike.spikeR = std::min(spike.spikeR, planet.r);

  if (spike.spikeTimer == SPIKEJUMPLENGTH && spike.spikeJumpSpeed <= 0) {
    spike.spikeJumpSpeed = spikeJumpSpeedMax;
    emitJumperParticles(game, level, planet, spike);
  }
}

// A chaser on foot also runs on its way home, and in the parade of the flight out.
bool isRunning(const Level& level, const objPlanet& planet, const Spike& spike) {
  if (!spike.kind.spikeChaser) return false;
  const Chase chase = chaseOf(level, planet, spike);
  if (chase == Chase::after) return true;
  return !spike.kind.spikeFlying && (level.flyingOut() || chase == Chase::home);
}

void animateSpikes(Game& game, const Level& level, const objPlanet& planet, Spike& spike) {
  if (planet.mirrorSpikes) {
    spike.spikeImage = level.player.chars[0].imageIndex;
    spike.spikeDir = level.player.moveDir;
    return;
  }
  // While a death settles, the frames stand still except for spikes in the middle of hiding or
  // revealing.
  const bool still = level.death.settling() && spike.spikeHiding == 0 && spike.spikeRevealing == 0;
  const double frames = still ? 0 : SPIKEIMSPEED * game.gameSpeed;
  if (!spike.kind.spikeJumping) {
    spike.animate(frames, isRunning(level, planet, spike));
  } else if (spike.animateJumper(frames, spike.spikeR == planet.r)) {
    emitJumperParticles(game, level, planet, spike);
  }
}

bool spares(const Spike& spike, const Character& character, int c) {
  // Owners are numbered from 1 and characters from 0; 0 stands for no owner.
  if (spike.spikeHidden != 0 && spike.spikeHidden != c + 1) return true;
  // A coloured spike lets its own shade through. A character without a shade never matches.
  if (spike.spikeShade > 0 && spike.spikeShade == character.charShade) return true;
  return spike.kind.spikeTall && character.charDigging;
}

bool touches(const objPlanet& planet, const Spike& spike, const Walker& player, int c) {
  if (spares(spike, player.chars[c], c)) return false;
  const SpikeKind kind = spike.kind;
  const double halfWidth = spikeSize * (kind.spikeFlying ? 2.25 : kind.spikeTall ? 1.4 : 1.2);
  if (planet.mirrorSpikes) {
    // The partner walks the outer side, and jumps when the character does.
    return spike.spikeR != 0 && !player.chars[c].charFlipped &&
           isWithin(player.thetaOf(c), spike.spikeTheta, halfWidth);
  }
  if (!spike.meets(player, c, halfWidth)) return false;
  // A character nearer the centre than the spike is measured against the spike's scaled height,
  // one level with it or further out against half a character. Tall spikes hit at any height.
  const double reach = player.r < spike.spikeR ? planet.scale * spikeHeight : characterSize / 2;
  return kind.spikeTall || std::abs(spike.spikeR - player.r) < reach;
}

// Tall spikes on the ring outside also reach characters standing on the outer side of the current
// planet, though over a narrower angle than their own planet's do.
bool touchesFromParent(const Spike& spike, const Walker& player, int c) {
  const Character& character = player.chars[c];
  return spike.kind.spikeTall && !character.charFlipped && !spares(spike, character, c) &&
         isWithin(player.thetaOf(c), spike.spikeTheta, spikeSize);
}

}  // namespace

void stepSpikes(Game& game, const Level& level, objPlanet& planet) {
  // The wait runs only on the characters' own row, so planets further in keep all of theirs.
  if (planet.row == level.current().row) planet.spikeDoubleDelay -= game.gameSpeed;
  for (Spike& spike : planet.spikes) {
    // A spike in preview neither moves nor flips; when the count runs out it starts to fade in and
    // joins in from the next step.
    if (spike.spikePreview > 0) {
      spike.spikePreview -= game.gameSpeed;
      if (spike.spikePreview <= 0) spike.spikeRevealing = 1;
      continue;
    }
    hideSpikes(planet, spike);
    // The radius is set before the moves because a mirrored partner and a jumper then overwrite it
    // with their own.
    setSpikeR(level, planet, spike);
    moveSpike(game, level, planet, spike);
    if (spike.kind.spikeDouble && planet.spikeDoubleDelay <= 0) {
      spike.stepFlip(game.gameSpeed, level.isCurrent(planet));
    }
    if (spike.kind.spikeJumping) stepJumper(game, level, planet, spike);
    animateSpikes(game, level, planet, spike);
  }
}

void settleSpikes(Game& game, const Level& level, objPlanet& planet) {
  for (Spike& spike : planet.spikes) {
    hideSpikes(planet, spike);
    setSpikeR(level, planet, spike);
    animateSpikes(game, level, planet, spike);
  }
}

int countSpikeTouches(const Level& level) {
  const objPlayer& player = level.player;
  const objPlanet& planet = level.current();
  const objPlanet* parent = level.planets.find(planet.parent);
  const bool parentReaches = parent && planet.row > 0 && parent->r > level.invertMin;
  int count = 0;
  for (int c = 0; c < player.numDuet; ++c) {
    // Each pair of spike and character counts by itself, so two spikes on one character make two
    // touches.
    for (const Spike& spike : planet.spikes) count += touches(planet, spike, player, c);
    if (!parentReaches) continue;
    for (const Spike& spike : parent->spikes) count += touchesFromParent(spike, player, c);
  }
  return count;
}

}  // namespace talven
