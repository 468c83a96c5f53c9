/*
 * Runs a boss that sits inside a chain of concentric rings and attacks with the spikes of
 * RingAttacks. parent_ is the ring around the boss, and r_ eases to one ring width inside it. A
 * strike costs one health, moves parent_ to the player's ring and rearms the spikes, so the boss
 * retreats inward hit by hit. A step sizes the boss, runs its wake, attack and hurt, and advances
 * the face last; at no health it also keeps the dive's mouth up to date.
 */
#include "bosses/spike_ring.h"

#include "bosses/arena.h"
#include "foundation/audio.h"
#include "platform/canvas.h"
#include "play/level.h"
#include "play/spawner.h"

namespace talven {
namespace {

using Phase = RingAttacks::Phase;

constexpr double ringWidth = 64;
constexpr double faceR = 48;  // of the sprite

constexpr int frameNormal = 11;
constexpr int framePrepareIntro = 12;
constexpr FrameRange prepareFrames{14, 16};
constexpr int framePrepareOutro = 17;
constexpr FrameRange attackFrames{20, 23};
constexpr int frameAttackOutro = 24;
constexpr FrameRange hurtFrames{26, 27};
constexpr FrameRange recoverFrames{28, 32};

constexpr NestedFaces nestedFaces{.sprite = sprBoss2,
                                  .copies = 23,
                                  .ratio = 0.4375,
                                  .mouthOffset = 22,
                                  .turn = pi / 3,
                                  .faceSize = 96,
                                  .firstIsLight = true};

double easeToRing(const Game& game, double r, double outerR, int ringsIn) {
  // The clamp stops rings at the centre: with an outer radius of 200, three rings in gives 8, and
  // four give 0 rather than -56.
  return game.animateTo(r, std::max(0.0, outerR - ringWidth * ringsIn), 4, 2);
}

void silence(Game& game) {
  stopSound(game, sndBoss2Prepare);
  stopSound(game, sndBoss2Attack);
}

}  // namespace

FightRules objBossPlanet2::setUp(Game& game, Level& level) {
  PlanetHandle ring = parent_ = level.start;
  // Each ring is added to the one before, one per point of health, so that parent_ has a ring to
  // move to on each hit.
  for (int i = 0; i < fullHealth; ++i) ring = addPlanet(game, level, ring).self;
  // Both gaps lie in one place, so that the first character to dig shuts the other out.
  level.planets.forEach([](objPlanet& planet) { planet.gaps.invertDist = 0; });
  invertSide_ = game.random.coin() ? pi : 0;
  return {.concentric = true, .digsBothGaps = true};
}

void objBossPlanet2::step(Game& game, Level& level) {
  if (level.death.deathDelaying) return;
  r_ = easeToRing(game, r_, level.planets[parent_].r, 1);
  if (level.death.isDying) {
    face_.rewind(game);
    attacks_.retract(game);
  } else {
    behave(game, level);
  }
  // Needs the r_ just eased, so that the dive aims at the mouth as it is drawn.
  if (bHealth_ == 0) dive_.mouth = nestedFaces.mouth(game.screen.centre(), r_ / faceR);
  face_.advance(game);
}

void objBossPlanet2::behave(Game& game, Level& level) {
  const bool undug = isUndug(level.planets[parent_]);
  if (undug && parent_ == level.start) return face_.sleep();
  // Its wake plays among the frames of its rest.
  if (wake_.stirring()) chooseFrames(game);
  if (wake_.step(game, face_) || game.gamePaused) return;

  // After a hit parent_ is a new ring, so the attacks wait until that one is dug.
  if (!hurt_.isHurt() && !undug) attack(game, level);
  switch (hurt_.step(game, bossDying_)) {
    case Hurt::Event::consequence: bossDying_ = bHealth_ == 0; break;
    case Hurt::Event::over:
      hurt_.recover();
      face_.frame = recoverFrames.start;
      break;
    case Hurt::Event::none: break;
  }
}

void objBossPlanet2::chooseFrames(Game& game) {
  // Hurt outranks the attack phases. In what remains, frames below frameNormal belong to the
  // waking, and the recovery plays out before frameNormal takes over.
  if (hurt_.isHurt()) {
    face_.scream(game, hurtFrames.end, bossDying_);
  } else if (attacks_.phase() == Phase::prepare) {
    face_.loop(prepareFrames);
  } else if (attacks_.phase() == Phase::attack) {
    face_.loop(attackFrames);
  } else if (face_.frame < frameNormal) {
    setScreenShake(game, 2, 5);
  } else {
    stopSound(game, sndBossWake);
    if (!recoverFrames.holds(face_.frame)) face_.frame = frameNormal;
  }
}

void objBossPlanet2::attack(Game& game, Level& level) {
  const bool phaseOver = attacks_.step(game);
  if (hitsCharacter(level)) hitPlayer(game, level);
  // The hit above can start a death, and while one runs the phase is not advanced.
  if (!phaseOver || level.death.running()) return;
  attacks_.nextPhase(game);
  enterPhase(level);
}

void objBossPlanet2::enterPhase(Level& level) {
  DigGaps& gaps = level.planets[parent_].gaps;
  switch (attacks_.phase()) {
    case Phase::prepare:
      face_.frame = framePrepareIntro;
      if (attacks_.pattern() != RingAttacks::Pattern::wall || level.player.playerAllFlipped())
        break;
      // A way in for whoever is still outside, in one of the wall's two openings.
      gaps.invertStart = invertSide_ = pi - invertSide_;
      // The side has just swapped between 0 and pi, the middles of the wall's two openings, so
      // this gap opens where no spike is shot.
      gaps[1].invertTarget = INVERTARC;
      gaps[1].invertMarginTarget = DigGap::lipOpen;
      break;
    case Phase::attack: face_.frame = framePrepareOutro; break;
    case Phase::rest:
      face_.frame = frameAttackOutro;
      gaps[1].invertTarget = gaps[1].invertMarginTarget = 0;
      break;
  }
}

bool objBossPlanet2::hitsCharacter(const Level& level) const {
  const objPlayer& player = level.player;
  const double halfWidth = player.gait.moveSpeedMax / player.r / pi;
  for (int c = 0; c < player.numDuet; ++c) {
    // A character that has not dug in is beyond the short spikes, unless it is at the boss's own
    // radius; long ones reach it through the ring.
    const bool exposed = player.chars[c].charFlipped || player.r == r_ || attacks_.piercesRim();
    if (exposed && attacks_.strikes(player.thetaOf(c), halfWidth)) return true;
  }
  return false;
}

void objBossPlanet2::sizePlanet(Game& game, Level& level, objPlanet& planet) {
  if (planet.row == 0) return sizeArena(game, level, planet);
  planet.r = easeToRing(game, planet.r, level.startPlanet().r, planet.row);
}

bool objBossPlanet2::sealsGaps(const Level& level) const {
  // Right after a hit r_ can still be as large as the ring the character stands on, so the gaps
  // stay sealed until the boss has shrunk inside it.
  return r_ >= level.current().r || bHealth_ == 0;
}

bool objBossPlanet2::digStrikes(const Level& level) const {
  // The character then stands on the child of the boss's parent ring, and hitBoss makes that child
  // the new parent.
  return level.current().parent == parent_;
}

void objBossPlanet2::hitBoss(Game& game, Level& level) {
  shakeForStrike(game);
  emitBossParticles(game, level);
  --bHealth_;
  // Has to come before arm, which puts the phase back to rest without stopping its sound. The
  // health is lowered earlier still, because the strike sounds and arm depend on it.
  silence(game);
  playStrikeSounds(game, bHealth_ == 0);
  parent_ = level.player.planet;
  attacks_.arm(bHealth_);
  face_.frame = hurtFrames.start;
  hurt_.strike();
}

void objBossPlanet2::onFatalHit(Game& game, Level& level) {
  silence(game);
  level.planets.forEach([](objPlanet& planet) {
    planet.gaps[0].invertTarget = INVERTARC;
    planet.gaps.invertStart = Row{}.invertStart;
  });
  sendBackToStart(level);
  level.player.planet = parent_ = level.start;
  bHealth_ = fullHealth;
  face_.frame = frameNormal;
}

void objBossPlanet2::draw(const Game& game, const Level& level, Canvas& canvas) const {
  const Palette& palette = game.palette;
  const Vec2 centre = game.screen.centre();
  const bool light = level.planets[parent_].isFlipped;
  const double scale = r_ / faceR;
  // Drawn before the disc, which covers the spikes' bases 2 units inside r_.
  attacks_.draw(canvas, centre, r_,
                blend(palette.color1, palette.colorRed, face_.frame / frameNormal));
  canvas.disc(centre, r_, palette.getColor(light));
  canvas.sprite(sprBoss2, centre,
                {.frame = face_.frame, .scale = {scale, scale}, .paint = palette.getColor(!light)});
  if (bHealth_ == 0) {
    nestedFaces.draw(game, canvas, centre, scale, face_.frame, 0,
                     hurt_.hurtTimer() / Hurt::hurtActionTime);
  }
}

}  // namespace talven
