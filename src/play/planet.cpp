/*
 * Sizes, places and turns a planet, and moves its gaps, spikes and colour points along with it.
 * objPlanet::step finds the planet's part in the level, such as current, ahead, left behind or
 * caught up in a death or a win, and passes each aspect to a helper. Size comes before position
 * because orbits are worked out from radii. Sizing can destroy the planet, so step looks up self
 * again before it goes on. During a pause or a death's delay only the scale is kept up.
 */
#include "play/planet.h"

#include "foundation/audio.h"
#include "play/level.h"
#include "play/planet_motion.h"
#include "play/planet_spikes.h"

namespace talven {
namespace {

constexpr double marginMax = 8;
constexpr double childR = characterSize / 2;

// The radius of a ring that the characters have left behind.
double calcPlanetR(const Level& level, int row) {
  // The ring one row back has a spread of 12.4 and stands about 154 outside invertMin, and the one
  // before it, at 18.6, about 346, so the spacing widens outward.
  const double spread = 6.2 * (level.current().row - row + 1);
  return level.invertMin + spread * spread;
}

void highlightGap(Game& game, const Level& level, objPlanet& planet, int g) {
  DigGap& gap = planet.gaps[g];
  if (level.isSealed(planet)) return gap.dropLip();
  const objPlayer& player = level.player;
  // The start planet must reach standing size before it can be dug, while later rows are ready at
  // once. On the goal nothing can be dug.
  const bool ready = !level.onGoal() && (planet.r >= level.invertMin || planet.row > 0);
  const bool diggable =
      ready && (player.checkCanDig(game, level, g, 0) || player.checkCanDig(game, level, g, 1));
  gap.highlight(game, diggable);
  // While gap 0 still aims for some width, a toggled gap 1 keeps its lip down unless a character
  // can dig there.
  const bool waiting = planet.gaps.invertToggle && g == 1 && planet.gaps[0].invertTarget != 0;
  if (waiting && !diggable) gap.invertMarginTarget = 0;
}

void updateGaps(Game& game, const Level& level, objPlanet& planet) {
  const objPlanet& current = level.current();
  const bool ahead = planet.row > current.row && !current.isBoss;
  for (int g = 0; g < level.player.numDuet; ++g) {
    DigGap& gap = planet.gaps[g];
    const bool toggled = planet.gaps.invertToggle && g == 1;
    if (level.isCurrent(planet)) highlightGap(game, level, planet, g);
    if (ahead && !toggled) gap.showFromAfar();
    // The lip goes first, since a gap narrows only when its lip is gone.
    gap.easeLip(game);
    if (!toggled) gap.easeArc(game);
  }
}

// The checkpoint comes back to standing size, and whatever lies inside it shrinks away.
void sizeForReturn(const Game& game, Level& level, objPlanet& planet) {
  double target = 0;
  double div = 6;
  if (planet.self == level.checkpoint) {
    target = level.invertMin;
    // Snaps the last stretch, so that r meets invertMin exactly and passes the tests against it.
    if (std::abs(planet.r - target) < 3) planet.r = target;
  } else if (planet.row < level.planets[level.checkpoint].row) {
    // Rings outside the checkpoint go to the size they have when left behind. What remains,
    // farther in, keeps the target 0.
    target = calcPlanetR(level, planet.row);
  } else {
    div = 4;
    if (planet.margin > 0) planet.margin -= 1;
  }
  planet.r = game.approach(planet.r, target, {div, 1, 4});
  if (planet.r < 1) level.planets.destroy(planet.self);
}

void rise(Game& game, Level& level, objPlanet& planet) {
  objPlanet* child = level.planets.find(planet.child);
  if (planet.row == 0) {
    popUp(game, planet.r, child ? &child->r : nullptr, level.invertMin);
  } else {
    planet.r = growToStand(game, planet.r, level.invertMin);
  }
}

// Takes the twin of the planet landed on into it. While the two merge, the twin just copies the
// radius; after that it is destroyed, and on the goal the win countdown starts. Pointing sibling
// at the planet itself makes later calls return early, so this happens once.
void absorbTwin(Level& level, objPlanet& planet) {
  objPlanet* twin = level.planets.find(planet.sibling);
  if (!twin || twin == &planet) return;
  twin->r = planet.r;
  if (planet.merging) return;
  if (level.onGoal()) level.zoom.startCountdown();
  level.planets.destroy(planet.sibling);
  planet.sibling = planet.self;
}

// Rings close in from outside, and the next comes within a jump once the partner is caught.
void sizeInReverse(const Game& game, Level& level, objPlanet& planet) {
  const objPlanet& current = level.current();
  if (level.isCurrent(planet)) {
    // The last shrinking step may dip below: with invertMin at 98, 100 becomes 95, and the next
    // step puts it at 98.
    planet.r = planet.r > level.invertMin ? planet.r * 0.95 : level.invertMin;
  } else if (planet.row > current.row) {
    const double inReach = level.invertMin + level.player.gait.jumpHeightMax() + characterSize / 2;
    // An empty spike list is the sign that the partner is caught. Until then the next ring waits
    // at half the room's width, and those beyond it at the full width.
    const double next = current.spikes.empty() ? inReach : game.screen.rw / 2;
    const double target = planet.row == current.row + 1 ? next : game.screen.rw;
    planet.r = game.animateTo(planet.r, target, 8, 1);
  } else {
    planet.r = game.linLerp(planet.r, level.finale->finalR(), 4);
    if (planet.r <= level.finale->finalR()) level.planets.destroy(planet.self);
  }
}

double nextOrbit(const Game& game, const Level& level, const objPlanet& planet,
                 const objPlanet& parent) {
  if (level.isCurrent(parent)) {
    // Leaves the child's centre a full jump and a body away from the rim: with a parent of 300, a
    // jump of 120 and a character of 40, it orbits at 140.
    return std::max(parent.r - level.player.gait.jumpHeightMax() - characterSize, 0.0);
  }
  const bool stoodOn = level.isCurrent(planet) || planet.sibling == level.player.planet;
  // A planet that is stood on, or its twin, keeps two character sizes free between itself and the
  // parent's rim. Others touch that rim from inside, with the parent counted as no larger than
  // half the screen's height.
  const double target = stoodOn ? parent.r - level.current().r - planet.margin - 2 * characterSize
                                : std::min(parent.r, game.screen.rh / 2) - planet.r - planet.margin;
  return approachOrbit(game, planet.orbitRadius, std::max(target, 0.0));
}

void updatePosition(const Game& game, const Level& level, objPlanet& planet) {
  if (level.rules.concentric || level.finale) return;
  const objPlanet* parent = level.planets.find(planet.parent);
  const double halfScreen = game.screen.rh / 2;
  if (planet.merging && parent) {
    planet.orbitRadius = mergeOrbit(game, planet.orbitRadius);
    // An orbit of 0 ends the merge, which lets absorbTwin remove the twin.
    planet.merging = planet.orbitRadius > 0;
  } else if (!parent || planet.r >= halfScreen || parent->r >= halfScreen || level.death.isDying ||
             (level.zoom.begun() && level.isCurrent(planet))) {
    // Without a parent, with either radius filling half the screen's height, or during a death or
    // a win, the planet glides to the centre and orbitRadius keeps its value.
    planet.pos = easeToCentre(game, planet.pos, level.viewZoom.SCREENWRATIO);
    return;
  } else {
    planet.orbitRadius = nextOrbit(game, level, planet, *parent);
  }
  planet.pos = polar(parent->pos, planet.orbitRadius, planet.t);
}

void updateFades(const Game& game, const Level& level, objPlanet& planet) {
  const bool flyingOut = level.flyingOut();
  planet.obAlpha = game.linLerp(planet.obAlpha, level.isCurrent(planet) || flyingOut, 0.1);

  // Tall spikes also reach characters who stand outside on the next planet.
  const int row = level.current().row;
  const bool reaching = row == planet.row + 1 && !level.player.playerAllFlipped();
  // If the characters stand outside on a checkpoint, neither branch runs for the planet before it,
  // and its tall spikes hold the alpha they have.
  if (row == planet.row || flyingOut || (reaching && !checkIsCheckpoint(level.WINSCORE(), row))) {
    planet.obAlphaTall = std::min(planet.obAlphaTall + 0.1, 1.0);
  } else if (!reaching) {
    planet.obAlphaTall = std::max(planet.obAlphaTall - 0.1, 0.0);
  }
}

// The halves trail the characters, the more the farther out their planet is.
void turnHalves(const Game& game, const Level& level, objPlanet& planet) {
  if (!checkLvlInvert(game.core) || !level.rules.halvesFollow) return;
  if (level.zoom.pullingOut()) {
    // Each ring spins at its own rate: row 0 by 0.1 and row 8 by 0.5 at a gameSpeed of 1.
    planet.followTheta += (planet.row + 2) / 20.0 * game.gameSpeed;
    return;
  }
  // The lag divides the remaining turn: 4 on the characters' planet, 6 one row behind, 2 one row
  // ahead. Two rows ahead it comes to 0, and 4 stands in to avoid dividing by zero.
  const int lag = 4 - 2 * (planet.row - level.current().row);
  const double turn = shorterTurn(planet.followTheta, level.player.theta);
  planet.followTheta = modAngle(planet.followTheta + turn / (lag == 0 ? 4 : lag) * game.gameSpeed);
}

void updateColorPoints(Game& game, const Level& level, objPlanet& planet) {
  const double stride = Row::colorSpeed * game.gameSpeed;
  for (ColorPoint& point : planet.colorPoints) {
    if (point.colorMoving) point.colorTheta = modAngle(point.colorTheta + stride * point.colorDir);
    for (Spike& spike : planet.spikes) {
      // Only a spike seated exactly on the rim can be painted.
      if (spike.kind.spikeFlying || spike.spikeR != planet.r) continue;
      if (spike.spikeShade == point.colorShade) continue;
      // Spikes on the inner side take colour only from a double point.
      if (!spike.spikeOutside && !point.colorDouble) continue;
      // The reach is twice what a point moves in a step, so it does not skip over a spike.
      if (!isWithin(spike.spikeTheta, point.colorTheta, 2 * stride)) continue;
      spike.spikeShade = point.colorShade;
      // Spikes change shade on other planets too, but without particles.
      if (planet.r >= level.invertMin && level.isCurrent(planet)) {
        planet.emitPaint(game, point, spike.spikeOutside);
      }
    }
  }
}

void updateGoalRings(const Game& game, objPlanet& planet) {
  planet.ringSize = planet.r / objPlanet::numRings;
  planet.ringTime += game.gameSpeed;
  if (planet.ringTime < objPlanet::ringTimeLength) return;
  planet.ringTime = 0;
  planet.ringSwitched = !planet.ringSwitched;
}

}  // namespace

void objPlanet::step(Game& game, Level& level) {
  scale = std::min(r / fullScaleR, level.rules.planetScaleMax);
  if (game.gamePaused || level.death.deathDelaying) return;
  // The win zoom lifts this rule, because sizeByRole has to go on growing the hidden rings.
  if (isCovered(level) && !level.zoom.zooming()) return;

  margin = std::min(marginMax * scale, marginMax);
  updateGaps(game, level, *this);
  if (level.fight) {
    level.fight->sizePlanet(game, level, *this);
  } else {
    sizeByRole(game, level);
  }
  if (!level.planets.exists(self)) return;
  updatePosition(game, level, *this);
  updateFades(game, level, *this);
  turnHalves(game, level, *this);
  gaps.moveApart(game);
  // While a death settles, the spikes take their own path, and colour points, gaps and orbit angle
  // do not turn.
  if (level.death.settling()) return settleSpikes(game, level, *this);

  if (row < level.WINSCORE()) {
    updateColorPoints(game, level, *this);
    stepSpikes(game, level, *this);
  } else {
    updateGoalRings(game, *this);
  }
  gaps.turn(game);
  t = modAngle(t + level.table->tSpeed * game.gameSpeed);
}

// The order of the tests sets what wins: the zoom into the goal overrides the rest, the reverse
// level has its own law even in a death, and a death overrides the planet's ordinary role.
void objPlanet::sizeByRole(Game& game, Level& level) {
  if (level.zoom.zooming() && !level.zoom.pullingOut()) {
    // Per step, not per tick: the zoom is tuned to frames.
    const double rowsOut = level.WINSCORE() - row + 1;
    // The goal grows by 2 a step, the row before it by 2 * 16 = 32 and the one before that by 2 *
    // 81 = 162, so outer rings rush away first.
    r += 2 * rowsOut * rowsOut * rowsOut * rowsOut;
  } else if (level.finale) {
    sizeInReverse(game, level, *this);
  } else if (level.death.isDying) {
    sizeForReturn(game, level, *this);
  } else if (level.isCurrent(*this)) {
    rise(game, level, *this);
    absorbTwin(level, *this);
  } else if (parent == level.player.planet) {
    r = game.animateTo(r, childR, 6, 1);
  } else {
    r = growIntoRing(r, calcPlanetR(level, row));
  }
}

bool objPlanet::isCovered(const Level& level) const {
  const objPlanet* inner = level.planets.find(child);
  // The corners of the view lie half its diagonal from the middle, so with a diagonal of 1000 a
  // centred child larger than 500 hides what is around it.
  return inner && inner->r > level.viewZoom.SCREENHYPOT / 2;
}

void objPlanet::delayDoubleSpikes(const Game& game) {
  spikeDoubleDelay = checkLvlPartner(game.core) ? 25 : 30;
}

void objPlanet::emitPaint(Game& game, const ColorPoint& point, bool outside) const {
  ParticleKit& kit = game.particles;
  kit.burst(kit.keyParts, game.palette.getShade(point.colorShade),
            polar(pos, r + (outside ? 48 : -48) * scale, point.colorTheta), 16);
}

double approachOrbit(const Game& game, double orbitRadius, double target) {
  // Ends the approach on the target itself, since the step below closes only part of the distance:
  // at a gameSpeed of 1, going from 40 to 100 gives 50, then about 58.
  if (checkPointBounds(target - orbitRadius, 5)) return target;
  return target - (target - orbitRadius) / 1.2 * game.gameSpeed;
}

}  // namespace talven
