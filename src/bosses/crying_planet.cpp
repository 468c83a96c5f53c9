/*
 * Runs a boss that circles inside the start planet, alternating between a pause, when touching it
 * kills, and a cry, when it sheds tears and can be landed on. Each step goes either to settling
 * down, while a death runs, or to the living behaviour: sleep, wake, then hurt, cry or pause,
 * followed by the tears and the orbit. The level's callbacks for landings, strikes and deaths
 * change the same health, pace, timer and hurt, and the next step acts on them. The face's frame
 * advances last, after the behaviour has chosen its animation.
 */
#include "bosses/crying_planet.h"

#include "bosses/arena.h"
#include "foundation/audio.h"
#include "platform/canvas.h"
#include "play/level.h"
#include "play/spawner.h"

namespace talven {
namespace {

constexpr double bodyR = 100;
constexpr double faceR = 22;     // of the sprite
constexpr double cryDelay = 30;  // it stops turning this long before a cry

// The arena fills the screen's height. On a tall screen its spikes must not grow with it, or they
// would reach higher than a jump.
constexpr double arenaScaleMax = (referenceSize.y / 2 - 10) / objPlanet::fullScaleR;

// The ranges follow one another, so a start frame plays into what comes next: a cry set to frame
// 10 runs through 10 to 12 before its loop at 13.
constexpr FrameRange normalFrames{4, 9};
constexpr int frameCryIntroStart = 10;
constexpr FrameRange cryFrames{13, 18};
constexpr FrameRange cryOutroFrames{19, 21};
constexpr FrameRange hurtFrames{22, 25};
constexpr FrameRange recoverFrames{26, 32};

constexpr NestedFaces nestedFaces{.sprite = sprBoss1,
                                  .copies = 15,
                                  .ratio = 0.40625,
                                  .mouthOffset = 12,
                                  .turn = 0,
                                  .faceSize = 64,
                                  .firstIsLight = false};

// Two spikes walk one way; four walk against each other.
void armRim(objPlanet& planet, int count) {
  // Spikes are spread evenly: two stand half a turn apart, four a quarter turn apart with
  // directions -1, 1, -1, 1.
  for (int i = 0; i < count; ++i) {
    const RowSpike walker{.spikeDir = count > 2 && i % 2 == 1 ? 1 : -1, .movingSpikes = true};
    Spike& spike = planet.spikes.emplace_back(walker, i * twoPi / count);
    spike.spikeR = planet.r;
    spike.spikePreview = 32;
  }
}

void disarmRim(Game& game, objPlanet& planet) {
  ParticleKit& kit = game.particles;
  // The bursts read each spike's place, 16 inside its radius, so they come before the clear.
  for (const Spike& spike : planet.spikes) {
    kit.playerSystem.burst(kit.spikeDeathParts,
                           polar(planet.pos, spike.spikeR - 16, spike.spikeTheta), 16);
  }
  planet.spikes.clear();
}

void silence(Game& game) {
  stopSound(game, sndBossIdle);
  stopSound(game, sndBossCry);
}

}  // namespace

FightRules objBossPlanet::setUp(Game& game, Level& level) {
  body_ = addBossPlanet(game, level, true).self;
  return {.landingBurstSwapped = true, .spikesFade = false, .planetScaleMax = arenaScaleMax};
}

void objBossPlanet::step(Game& game, Level& level) {
  objPlanet& body = level.planets[body_];
  body.scale = body.r / faceR;
  if (level.death.running()) {
    settleDown(game, level);
  } else {
    behave(game, level);
  }
  // The dive's target follows the face only once the boss is beaten.
  if (bHealth_ == 0) dive_.mouth = nestedFaces.mouth(body.pos, body.scale);
  face_.advance(game);
}

void objBossPlanet::behave(Game& game, Level& level) {
  // An undug gap keeps the boss asleep, yet it still grows to size and keeps its orbit below.
  // While waking it does neither, because of the early return.
  const bool asleep = isUndug(level.startPlanet());
  if (asleep) {
    face_.sleep();
  } else {
    // The eyes open before the wake is over: with the slow marks, the normal frames already loop
    // during the last 30 ticks of the countdown.
    if (wake_.eyesOpen()) chooseFrames(game);
    if (wake_.step(game, face_)) return;
  }
  if (game.gamePaused) return;

  objPlanet& body = level.planets[body_];
  if (!level.isCurrent(body)) body.r = game.animateTo(body.r, bodyR, 4, 1);
  if (hurt_.isHurt()) {
    suffer(game, level);
  } else if (!asleep) {
    if (crying_) {
      cry(game, body);
    } else {
      idle(game, body);
    }
    // Catches a character who stayed on the boss after a cry. It is spared until the last tear is
    // gone, since onLanding judges only the moment of landing.
    if (level.isCurrent(body) && !crying_ && tears_.empty()) hitPlayer(game, level);
  }
  moveTears(game, level);
  // The boss keeps its place while tears are in the air, and a hurt one is being eased to the
  // centre by suffer instead.
  if (!hurt_.isHurt() && tears_.empty()) orbit(game, level);
}

void objBossPlanet::settleDown(const Game& game, Level& level) {
  cryTimer_ = game.animateTo(cryTimer_, 0, 4, 0.01);
  faceUpAtCentre(game, level.planets[body_]);
  face_.rewind(game);
  level.startPlanet().gaps[0].invertTarget = INVERTARC;
}

void objBossPlanet::chooseFrames(Game& game) {
  if (hurt_.isHurt()) {
    face_.scream(game, hurtFrames.end, bossDying_);
  } else if (crying_) {
    // The outro and recovery frames are left to run out by themselves; the normal loop takes over
    // once the frame has left both ranges.
    face_.loop(cryFrames);
  } else if (!recoverFrames.holds(face_.frame) && !cryOutroFrames.holds(face_.frame)) {
    face_.loop(normalFrames);
  }
}

void objBossPlanet::cry(Game& game, const objPlanet& body) {
  tears_.shed(body, cryTimer_, pace_.cryLength);
  cryTimer_ += game.gameSpeed;
  if (cryTimer_ <= pace_.cryLength) return;
  crying_ = false;
  cryTimer_ = 0;
  face_.frame = cryOutroFrames.start;
  stopSound(game, sndBossCry);
  keepLooping(game, sndBossIdle);
}

void objBossPlanet::idle(Game& game, objPlanet& body) {
  cryTimer_ += game.gameSpeed;
  keepLooping(game, sndBossIdle);
  // With a pause of 120 it turns while the timer is below 90, then keeps its facing for the last
  // 30 ticks. Leftover tears also stop it from turning.
  if (tears_.empty() && cryTimer_ < pace_.cryPauseLength - cryDelay) {
    body.t = modAngle(body.t + pace_.tSpeed * game.gameSpeed);
  }
  if (cryTimer_ <= pace_.cryPauseLength) return;
  crying_ = true;
  cryTimer_ = 0;
  face_.frame = frameCryIntroStart;
  tears_.clear();
  stopSound(game, sndBossIdle);
  playSoundLoop(game, sndBossCry);
}

void objBossPlanet::suffer(Game& game, Level& level) {
  faceUpAtCentre(game, level.planets[body_]);
  switch (hurt_.step(game, bossDying_)) {
    case Hurt::Event::consequence:
      bossDying_ = bHealth_ == 0;
      // The first strike leaves 2 health and brings 2 spikes, the second leaves 1 and brings 4.
      // hitBoss has already cleared the rim, so these replace the old spikes.
      if (!bossDying_) armRim(level.startPlanet(), 2 * (fullHealth - bHealth_));
      break;
    case Hurt::Event::over:
      hurt_.recover();
      face_.frame = recoverFrames.start;
      keepLooping(game, sndBossIdle);
      break;
    case Hurt::Event::none: break;
  }
}

void objBossPlanet::moveTears(Game& game, Level& level) {
  tears_.fly(game);
  if (!hurt_.isHurt() && tears_.touch(middleInArena(level))) killByTear(game, level);
  tears_.splashOn(game, level.startPlanet());
}

void objBossPlanet::orbit(const Game& game, Level& level) {
  objPlanet& body = level.planets[body_];
  const objPlanet& start = level.startPlanet();
  if (level.isCurrent(body)) {
    // Under a character's feet the boss draws inward until two character sizes fit between its
    // edge and the rim, or to the centre if they don't.
    const double target = std::max(start.r - body.r - 2 * characterSize, 0.0);
    body.orbitRadius = approachOrbit(game, body.orbitRadius, target);
  } else {
    body.orbitRadius = orbitInReach(level, body.r);
  }
  body.pos = game.animateTo(body.pos, polar(start.pos, body.orbitRadius, body.t), 6, 2);
}

void objBossPlanet::sizePlanet(Game& game, Level& level, objPlanet& planet) {
  if (!level.isCurrent(planet)) return;
  // Read before sizeByRole changes the radius, as equal radii are the sign of standing. A dying
  // character keeps its own radius.
  const bool standing = level.player.r == planet.r;
  planet.sizeByRole(game, level);
  if (level.death.isDying) return;
  if (standing) level.player.r = planet.r;
  sizeArena(game, level, planet);
}

void objBossPlanet::onLanding(Game& game, Level& level) {
  if (!crying_) hitPlayer(game, level);
}

void objBossPlanet::hitBoss(Game& game, Level& level) {
  shakeForStrike(game);
  // The shards use the current planet and the player's radius, so they must be emitted before the
  // character is moved to the start planet.
  emitBossParticles(game, level);

  // The blow throws the character back to the rim.
  objPlanet& start = level.startPlanet();
  objPlayer& player = level.player;
  player.planet = start.self;
  // The angle is taken from where the character is now, which sends it straight outward to the
  // nearest point of the rim.
  player.theta = getAngle(start.pos, player.pos);
  player.r = start.r;
  player.setFlipped(true);
  disarmRim(game, start);

  --bHealth_;
  silence(game);
  playStrikeSounds(game, bHealth_ == 0);
  face_.frame = hurtFrames.start;
  hurt_.strike();
  crying_ = false;
  cryTimer_ = 0;
  // The changes multiply: cries last 120, 96, then 76.8 ticks, pauses 120, 108, then 97.2, and the
  // turning speed goes 0.04, 0.048, 0.0576.
  pace_ = {pace_.tSpeed * 1.2, pace_.cryLength * 0.8, pace_.cryPauseLength * 0.9};
}

void objBossPlanet::onFatalHit(Game& game, Level& level) {
  silence(game);
  sendBackToStart(level);
  disarmRim(game, level.startPlanet());
  // The turning speed and cry length fall back to their defaults; only the pause is drawn anew,
  // from 90 upward.
  pace_ = {.cryPauseLength = 90.0 + game.random.whole(60)};
}

void objBossPlanet::onReturn(Game& game, Level&) {
  // The last strike stopped the music.
  if (bHealth_ == 0) playMusic(game);
  // The wake is left as it is, so a boss that has already woken doesn't count down again.
  bHealth_ = fullHealth;
  crying_ = false;
  hurt_ = {};
  tears_.clear();
}

bool objBossPlanet::readyToRespawn(const Level& level) const {
  // An exact match, so the characters wait until the planet's easing has landed on invertMin
  // itself.
  return level.startPlanet().r == level.invertMin;
}

double objBossPlanet::redness() const {
  // A beaten boss fades from 1 to 0 over hurtActionTime, 0.5 at 15 ticks. Otherwise the colour
  // changes over 8 ticks: 2 ticks into a cry give 0.75, 2 into a pause 0.25. The timer runs on
  // past 8, so the result can leave the range 0 to 1.
  if (bHealth_ == 0) return 1 - hurt_.hurtTimer() / Hurt::hurtActionTime;
  return crying_ ? 1 - cryTimer_ / 8 : cryTimer_ / 8;
}

void objBossPlanet::draw(const Game& game, const Level& level, Canvas& canvas) const {
  const objPlanet& body = level.planets[body_];
  const double degrees = 90 - toDegrees(body.t);
  canvas.sprite(sprBoss1Bg, body.pos,
                {.frame = face_.frame,
                 .scale = {body.scale, body.scale},
                 .degrees = degrees,
                 .paint = blend(game.palette.color1, game.palette.colorRed, redness())});
  if (bHealth_ == 0) {
    nestedFaces.draw(game, canvas, body.pos, body.scale, face_.frame, degrees,
                     hurt_.hurtTimer() / Hurt::hurtActionTime);
  }
  tears_.draw(game, canvas, 10, level.startPlanet().r, tearAlpha(level));
}

}  // namespace talven
