/*
 * Runs the characters through one step of play: input, walking, flight and landing, spikes and
 * paint, then placing and digging. A death or the goal planet diverts the step to a slide or a
 * glide before any input is read. The angle and radius about the current planet are the working
 * state, and the screen position is derived from them. Landing switches the planet in the middle
 * of a step, so later stages ask for the current planet and the goal again. In the finale the
 * direction of travel is reversed, from landing on inner planets to climbing onto outer rings.
 */
#include "play/player.h"

#include <limits>

#include "foundation/audio.h"
#include "play/character_look.h"
#include "play/level.h"
#include "play/planet_motion.h"
#include "play/planet_spikes.h"
#include "play/spawner.h"

namespace talven {
namespace {

// Ticks that must pass before the same character can be painted again.
constexpr double colorCooldownMax = 6;

void animateWinPose(const Game& game, objPlayer& player) {
  for (int c = 0; c < player.numDuet; ++c) {
    double& frame = player.chars[c].imageIndex;
    frame = winPose(game, c).fullLoop(frame + game.gameSpeed);
  }
}

void stepWinGlide(const Game& game, Level& level) {
  objPlayer& player = level.player;
  player.pos = easeToCentre(game, player.pos, level.viewZoom.SCREENWRATIO, 6);
  player.imageAngle = toDegrees(modAngle(toRadians(player.imageAngle)));
  // A twelfth of the remaining turn per step: from 60 degrees the next angle is 70, then about 79.
  player.imageAngle += (180 - player.imageAngle) / 12;
  player.theta = -toRadians(player.imageAngle);
  // Angle and radius follow the glide here, the reverse of normal play, where the position follows
  // them.
  player.r = getDist(game.screen.centre(), player.pos);
  player.moveSpeed = 0;
  animateWinPose(game, player);
}

// The developer key O.
void skipPlanet(Game& game, Level& level) {
  objPlanet& planet = level.current();
  // With no child there is nowhere to skip to, as on the last planet.
  if (!level.planets.exists(planet.child)) return;
  for (DigGap& gap : planet.gaps.gap) gap.invertTarget = 0;
  level.player.hitPlanet(game, level, planet.child);
  // A skipped planet spoils the time of the run.
  game.run.validTime = false;
}

void readControls(Game& game, Level& level) {
  objPlayer& player = level.player;
  player.readInput(game);
  // The input is read first and then cleared, so presses made in this phase are dropped rather
  // than kept for later.
  if (level.fight && level.fight->ignoresKeys()) player.counters = {};
  if (game.input.pressed(Key::o)) skipPlanet(game, level);
  // Where the step goes on through the death delay, a finger does nothing then, nor does the
  // overlay fade; the keys and the pad still count.
  if (!level.death.deathDelaying) player.overlay.touchControls(game, player.counters);
}

void landOnChild(Game& game, Level& level) {
  objPlayer& player = level.player;
  if (!player.playerAllFlipped()) return;
  for (const PlanetHandle handle : level.planets.handles()) {
    const objPlanet& planet = level.planets[handle];
    // Comparing parents rather than following the child handle lets either twin be landed on. The
    // loop must end with the landing, since hitPlanet changes the planet being compared.
    if (planet.parent == player.planet && player.reaches(planet.pos, planet.r)) {
      return player.hitPlanet(game, level, handle);
    }
  }
}

void climbOutward(Game& game, Level& level) {
  objPlayer& player = level.player;
  const objPlanet* ring = level.planets.find(level.current().parent);
  if (player.playerAllFlipped() || !ring) return;
  // The ring catches the characters one characterSize before its rim.
  if (getDist(ring->pos, player.pos) < ring->r - characterSize) return;
  player.planet = ring->self;
  player.r = ring->r;
  // The angle is taken from the position still held from the last placing, now seen from the
  // ring's centre.
  player.theta = getAngle(ring->pos, player.pos);
  player.jumpSpeed = 0;
  player.setFlipped(true);
  nextRow(game, level);
}

void stepFlight(Game& game, Level& level) {
  objPlayer& player = level.player;
  if (!player.isAirborne(level.current().r)) return;
  player.slowJump(game);
  if (level.finale) {
    climbOutward(game, level);
  } else {
    landOnChild(game, level);
    if (level.fight) level.fight->onFlight(game, level);
  }
  // In the finale the threshold is infinite, which no planet's radius reaches.
  const double hardFromR = level.finale ? std::numeric_limits<double>::infinity() : level.invertMin;
  // The radius is asked for again because a landing above may have changed the planet.
  if (player.fly(game, level.current().r, hardFromR)) {
    player.emitPlayerParticles(game, level, Digger::jumpDust);
  }
  // The flight is seen where it has got to, on the planet that it may just have landed on.
  player.placeAround(level.current().pos);
}

void stepAction(Game& game, Level& level) {
  objPlayer& player = level.player;
  // Normally a jump needs all characters flipped; in the finale it needs them not to be, which is
  // the side climbOutward works from.
  const bool canJump = player.playerAllFlipped() != level.finale.has_value();
  if (player.act(game, level.current().r, canJump)) {
    player.emitPlayerParticles(game, level, Digger::jumpDust);
  }
}

// A hit may move the characters or take the spikes away, so the touches are counted first.
void testSpikes(Game& game, Level& level) {
  constexpr bool bySpike = true;
  for (int touches = countSpikeTouches(level); touches > 0; --touches) {
    hitPlayer(game, level, bySpike);
  }
}

void colorizePlayer(Game& game, Level& level, int c) {
  objPlayer& player = level.player;
  Character& character = player.chars[c];
  const objPlanet& planet = level.current();
  if (player.colorCooldown[c] > 0) {
    player.colorCooldown[c] -= game.gameSpeed;
    return;
  }
  // Paint takes only on feet exactly on the rim, outside a dig, and on a planet grown to at least
  // half its standing size.
  if (character.charDigging || player.r != planet.r || player.r < level.invertMin / 2) return;

  const ColorPoint* painter = nullptr;
  for (const ColorPoint& point : planet.colorPoints) {
    // The shade changes inside the loop, so of several points in reach the last one with a
    // different shade wins, and it alone splashes.
    if (point.colorShade == character.charShade) continue;
    // A single point paints only the outer side; a flipped character needs a double one.
    if (character.charFlipped && !point.colorDouble) continue;
    if (!isWithin(point.colorTheta, player.thetaOf(c), INVERTARC / 8)) continue;
    character.charShade = point.colorShade;
    painter = &point;
  }
  if (!painter) return;
  player.colorCooldown[c] = colorCooldownMax;
  planet.emitPaint(game, *painter, !character.charFlipped);
  playPaintSound(game);
}

GapSet diggableGaps(const Game& game, const Level& level, int c) {
  return {level.player.checkCanDig(game, level, 0, c), level.player.checkCanDig(game, level, 1, c)};
}

// The moment at which a dig strikes a boss or passes a gap. False if it finds neither.
bool flip(Game& game, Level& level, int c) {
  // A strike on the boss goes before any gap, and counts as a successful dig even when the boss is
  // already dying.
  if (level.fight && level.fight->digStrikes(level)) {
    if (!level.bossDying()) level.fight->hitBoss(game, level);
    return true;
  }
  Character& character = level.player.chars[c];
  const GapSet passed =
      gapsToPass(character, diggableGaps(game, level, c), level.rules.digsBothGaps);
  if (passed == GapSet{}) return false;

  DigGaps& gaps = level.current().gaps;
  digThrough(game, character, gaps, passed);
  if (gaps.invertDistMoveType == INVERTCHAIN) {
    // One gap cannot walk as a chain: it circles instead.
    gaps.invertDistMoving = false;
    gaps.movingDig = true;
    gaps.digSpeed = pi / 64;
    gaps.invertDir = 1;
  }
  return true;
}

void animatePlayer(Game& game, Level& level) {
  objPlayer& player = level.player;
  int blocked = 0;
  for (int c = 0; c < player.numDuet; ++c) {
    switch (player.animate(c, game.gameSpeed, level.current().r, willPlayerChase(game, c))) {
      // The gaps open to the character are noted ahead of the flip itself, where they are worked
      // out again.
      case DigMoment::preCheck: player.chars[c].charWillDig = diggableGaps(game, level, c); break;
      case DigMoment::flip: blocked += !flip(game, level, c); break;
      case DigMoment::none: break;
    }
  }
  // The dig counts as blocked only if all characters fail in the same step: with two, a single
  // failure gives 1 against 2 and stays silent.
  if (blocked == player.numDuet) {
    blockDig(game);
    player.emitPlayerParticles(game, level, Digger::blockedDust);
  }
}

void startMerge(Level& level, objPlanet& planet) {
  objPlanet* twin = level.planets.find(planet.sibling);
  // Without a second character a planet is its own sibling, so it has nothing to merge with.
  if (!twin || twin == &planet || planet.isBoss) return;
  planet.merging = twin->merging = true;
  // The greater depth puts the twin beneath the planet landed on.
  twin->depth = planet.depth + 1;
}

}  // namespace

void objPlayer::step(Game& game, Level& level) {
  if (game.gamePaused || (level.bossDying() && level.rules.freezesWhenWon)) return;
  Death& death = level.death;
  death.trail.trim(!death.running());
  if (death.running() && !level.finale) return slideToCheckpoint(game, level);
  if (level.onGoal()) return stepWinGlide(game, level);

  readControls(game, level);
  walk(game, level.current().r, level.invertMin);
  // Walking goes on during the respawn wait, but flight, jumps and landings do not.
  if (death.respawnTimer <= 0) {
    stepFlight(game, level);
    stepAction(game, level);
  }
  // One character stops where it lands on the goal planet; its glide begins with the next step.
  if (level.onGoal() && numDuet == 1) {
    level.zoom.startCountdown();
    return setFlipped(true);
  }
  // Asked again because the flight may just have reached the goal, where neither spikes nor paint
  // count.
  if (!level.onGoal()) {
    testSpikes(game, level);
    for (int c = 0; c < numDuet; ++c) colorizePlayer(game, level, c);
  }
  if (playerIsStepping(level.current().r)) {
    playStepSound(game);
    emitPlayerParticles(game, level, footfallDust());
  }
  // The walk, a landing or a hit may have changed the angle, radius or planet, so the position is
  // derived afresh before the dig is animated.
  placeAround(level.current().pos);
  imageAngle = uprightAt(theta);
  if (level.onGoal()) return animateWinPose(game, *this);
  animatePlayer(game, level);
}

bool objPlayer::checkCanDig(const Game& game, const Level& level, int g, int c) const {
  if (level.finale) return true;
  const DigGaps& gaps = level.current().gaps;
  // On two-coloured planets each character has only the gap of its own half.
  if (checkLvlInvert(game.core) && g != c) return false;
  if (checkLvlColor(game.core)) {
    const std::optional<int> shade = chars[c].charShade;
    // Shades match by parity: a character of shade 3 may use a gap of shade 1 but not one of shade
    // 2. Without a shade it cannot dig on a coloured level.
    if (!shade || *shade % 2 != gaps[g].digShade % 2) return false;
  }
  return gaps.admits(*this, g, c);
}

void objPlayer::hitPlanet(Game& game, Level& level, PlanetHandle target) {
  objPlanet& landed = level.planets[target];
  // The dust comes before the switch of planet, so it still flies where the jump ended.
  emitPlayerParticles(game, level, landingDust);
  touchDown(game, landed.r);
  planet = target;
  if (objPlanet* parent = level.planets.find(landed.parent)) {
    // With twins the chain may point at the other one; from here on it runs through the planet
    // landed on, and its parent becomes the checkpoint.
    parent->child = target;
    level.checkpoint = landed.parent;
  }
  startMerge(level, landed);
  for (int c = 0; c < numDuet; ++c) {
    const bool light = chars[c].charFlipped == landed.isFlipped;
    emitRedParticles(game, middleOf(c, centreOf(level, c)),
                     game.palette.getColor(light != level.rules.landingBurstSwapped));
  }
  // The angle is measured anew about the new planet's centre, from an unchanged position.
  theta = getAngle(landed.pos, pos);

  // On the goal they keep their side: the glide starts from where they are.
  if (level.onGoal()) return level.zoom.startCountdown();
  // This waits until the bursts are out, as their colours depend on the old side.
  setFlipped(false);
  if (level.fight) {
    level.fight->onLanding(game, level);
  } else {
    nextRow(game, level);
  }
}

Vec2 objPlayer::centreOf(const Level& level, int c) const {
  // The second character walks about the twin's centre if there is one, so both can share a single
  // angle and radius.
  const objPlanet* twin = c == 1 ? level.planets.find(level.current().sibling) : nullptr;
  return twin ? twin->pos : level.current().pos;
}

bool objPlayer::isLight(const Game& game, const Level& level, int c) const {
  const bool onOwnHalf = c == 1 && checkLvlInvert(game.core);
  // An unflipped character on an unflipped planet is light; the second one on a two-coloured
  // planet comes out dark, since its half has the opposite tone.
  return (chars[c].charFlipped == level.current().isFlipped) != onOwnHalf;
}

Color objPlayer::shadeOr(const Game& game, int c, Color plain) const {
  return chars[c].charShade ? game.palette.getShade(*chars[c].charShade) : plain;
}

void objPlayer::emitPlayerParticles(Game& game, const Level& level, int count) const {
  for (int c = 0; c < numDuet; ++c) {
    const Color color = shadeOr(game, c, game.palette.getColor(isLight(game, level, c)));
    // On a boss with mirrored characters the dust is given off twice, once for each image.
    for (int half = 0; half < imageCount(level); ++half) {
      emitDust(game, c, centreOf(level, c), color, count, half);
    }
  }
}

void objPlayer::emitDeathParticles(Game& game, const Level& level) const {
  for (int c = 0; c < numDuet; ++c) {
    for (int half = 0; half < imageCount(level); ++half) {
      emitDeathBurst(game, middleOf(c, centreOf(level, c), half),
                     shadeOr(game, c, game.palette.colorRed));
    }
  }
}

int objPlayer::imageCount(const Level& level) const {
  return level.rules.mirroredOnBoss && level.current().isBoss ? 2 : 1;
}

}  // namespace talven
