/*
 * Runs the fight in two states: the halves orbit the start planet and cry, or stand as discs at
 * the screen's sides while the characters are on the boss. step() picks the frame and behave()
 * hands over to orbit(), standAtEdges() or die(). hitBoss() breaks the hit spots and then calls
 * wound(), whose last blow sets bossDying_. From there die(), sizePlanet() and stepDeathZoom() are
 * timed by the shared bossDeathTimer_.
 */
#include "bosses/twin_halves.h"

#include "bosses/arena.h"
#include "bosses/mouth_dive.h"
#include "foundation/audio.h"
#include "platform/canvas.h"
#include "play/level.h"
#include "play/spawner.h"

namespace talven {
namespace {

constexpr double orbitingR = 50;  // also that of the sprites
constexpr double cryLength = 120;
constexpr double cryPauseLength = 30;
constexpr double deathShakeLength = 30;

constexpr int frameHurtStart = 1, frameHurtPeak = 3, frameHurtEnd = 5;
constexpr int frameDieStart = 6, frameDieEnd = 9;

// Leaves a gap of characterSize above and below a disc that stands at mid-height.
double discR(const Game& game) { return game.screen.rh / 2 - characterSize; }

}  // namespace

FightRules objBossPlanet3::setUp(Game& game, Level& level) {
  objPlanet& second = addBossPlanet(game, level, false);
  objPlanet& first = addBossPlanet(game, level, true);
  // The order counts: index 0 goes to the left edge and index 1 to the right, and each index also
  // picks its own tears and sprite.
  halves_ = {first.self, second.self};
  first.sibling = second.self;
  second.sibling = first.self;
  second.t += pi;
  second.parent = {};  // so that character 0 cannot land on it

  level.player.setFlipped(true);
  for (DigGap& gap : level.startPlanet().gaps.gap) gap.invertTarget = 0;
  return {.halvesFollow = false, .mirroredOnBoss = true, .freezesWhenWon = false};
}

void objBossPlanet3::step(Game& game, Level& level) {
  wake_.cue(game);
  // Runs in a pause too, and before advance(), so a frame that ran past its range in the last step
  // is pulled back here before it is drawn.
  chooseFrames();
  if (!game.gamePaused) behave(game, level);
  face_.advance(game);
}

void objBossPlanet3::behave(Game& game, Level& level) {
  // Puts the timer beyond the pause length, 120 against 30, so the next call of cry() starts the
  // first cry without a wait.
  if (wake_.countDown(game) && wake_.over()) life_.cryTimer = cryLength;
  for (const PlanetHandle handle : halves_) {
    objPlanet& half = level.planets[handle];
    half.t = modAngle(half.t + life_.tSpeed * game.gameSpeed);
  }
  // Dying is tested first because the characters may still be on the boss then, which would
  // otherwise lead to standAtEdges().
  if (bossDying_) {
    die(game, level);
  } else if (level.current().isBoss) {
    standAtEdges(game, level);
  } else {
    orbit(game, level);
  }
}

// Clamping lifts the frame to the start of a range and holds it at the end: a dying face stays on
// 9, and one without spots on 3 until the final blow. With spots left, a hurt face plays 1 to 5
// and then clears isHurt.
void objBossPlanet3::chooseFrames() {
  double& frame = face_.frame;
  if (bossDying_) {
    frame = std::clamp<double>(frame, frameDieStart, frameDieEnd);
  } else if (spots().numHitSpotsActive() == 0) {
    frame = std::clamp<double>(frame, frameHurtStart, frameHurtPeak);
  } else {
    if (frame > frameHurtEnd) life_.isHurt = false;
    frame = life_.isHurt ? std::max<double>(frame, frameHurtStart) : 0;
  }
}

void objBossPlanet3::cry(const Game& game, const Level& level) {
  for (const int i : {0, 1}) {
    if (life_.crying) life_.tears[i].shed(level.planets[halves_[i]], life_.cryTimer, cryLength);
  }
  life_.cryTimer += game.gameSpeed;
  // The timer has to pass the length, not just reach it. At speed 1 a cry therefore sheds at ticks
  // 8, 16 and so on up to 120, which makes 15 pairs for each half.
  if (life_.cryTimer <= (life_.crying ? cryLength : cryPauseLength)) return;
  life_.crying = !life_.crying;
  life_.cryTimer = 0;
  // Cleared as a cry begins, not as it ends, so the last drops fly on through the pause.
  if (life_.crying) std::ranges::for_each(life_.tears, &Tears::clear);
}

void objBossPlanet3::orbit(Game& game, Level& level) {
  // No new tears fall while a death runs, but those in the air keep moving below.
  if (!level.death.running()) cry(game, level);
  objPlanet& start = level.startPlanet();
  for (const int i : {0, 1}) {
    Tears& tears = life_.tears[i];
    tears.fly(game);
    if (tears.touch(middleInArena(level))) hitPlayer(game, level);
    tears.splashOn(game, start);

    objPlanet& half = level.planets[halves_[i]];
    half.r = game.animateTo(half.r, orbitingR, 6, 2);
    const double target = orbitInReach(level, half.r);
    half.orbitRadius = game.animateTo(half.orbitRadius, target, 8, 1);
    half.pos = polar(start.pos, target, half.t);
  }
  // Each face keeps to the half of the start planet that it shows against.
  start.followTheta = level.planets[halves_[1]].t + 3 * pi / 4;
}

void objBossPlanet3::standAtEdges(Game& game, Level& level) {
  // The invulnerable time runs down only here, so only while the characters stand on the boss.
  life_.invulnTimer = game.linLerp(life_.invulnTimer, 0, 1);
  objPlanet& start = level.startPlanet();
  for (const int i : {0, 1}) {
    objPlanet& half = level.planets[halves_[i]];
    half.r = game.animateTo(half.r, discR(game), 8, 2);
    half.pos = game.animateTo(half.pos, {i * game.screen.rw, game.screen.rh / 2}, 12, 1);
    start.followTheta = game.animateTo(start.followTheta, pi, 16, 0.01);
  }
  // The spots rest while the boss is hurt. Once none is left, chooseFrames() no longer clears
  // isHurt, so they are not stepped again before a respawn.
  if (!life_.isHurt && life_.spots.step(game, level.player.theta)) hitPlayer(game, level);
  life_.orbs.step(game, level);
}

// They shrink back into the start planet, which then whirls away with them.
void objBossPlanet3::die(const Game& game, Level& level) {
  const objPlanet& start = level.startPlanet();
  for (const int i : {0, 1}) {
    objPlanet& half = level.planets[halves_[i]];
    // The player's radius is set to that of the disc, which carries the characters inward as it
    // shrinks.
    half.r = level.player.r = game.animateTo(half.r, start.r / 6, 4, 1);
    half.orbitRadius = game.animateTo(half.orbitRadius, start.r / 2, 4, 1);
    // During the shake the angles are fixed, pi for the left half and 0 for the right, which
    // matches the sides they stood on. Afterwards they follow the start planet's spin.
    half.t = (bossDeathTimer_ > 0 ? 0 : start.followTheta) + (i == 0 ? pi : 0);
    half.pos = game.animateTo(half.pos, polar(start.pos, half.orbitRadius, half.t), 4, 1);
  }
}

void objBossPlanet3::sizePlanet(Game& game, Level& level, objPlanet& planet) {
  if (bossDying_) {
    // An eighth of a turn for each tick at speed 1, once the shaking is over. die() reads this
    // angle to swing the halves round.
    if (bossDeathTimer_ <= 0) planet.followTheta += pi / 4 * game.gameSpeed;
    planet.r = game.animateTo(planet.r, game.screen.rw / 2, 4, 1);
  } else {
    const double target = level.isCurrent(planet) ? arenaR(game) : game.screen.HYPOTSIZE;
    resizeCarrying(level, planet, game.animateTo(planet.r, target, 8, 1));
  }
}

void objBossPlanet3::onLanding(Game& game, Level& level) {
  // Put back alive, invincible characters would be shut out of the start planet for good.
  if (!life_.crying || game.DEBUG) return;
  objPlayer& player = level.player;
  const objPlanet& start = level.startPlanet();
  // Hands the player back to the start planet before the hit. Radius and angle are worked out anew
  // from the present position, because the old ones were measured from the half.
  player.planet = start.self;
  player.r = getDist(start.pos, player.pos) - characterSize;
  player.theta = getAngle(start.pos, player.pos);
  hitPlayer(game, level);
}

// Both characters strike in one step. The second finds the boss invulnerable, unless the first has
// just broken its last spot.
void objBossPlanet3::hitBoss(Game& game, Level& level) {
  if (invulnerable()) {
    if (game.stage.shake.screenShaking) return;
    setScreenShake(game, 3, 3);
    playSound(game, sndDigBlocked);
    return;
  }
  std::ranges::for_each(life_.tears, &Tears::clear);
  // Set before the spot is tested, so a strike that misses a spot also starts the invulnerable
  // time and speeds up the orbit. The first time lasts 60 ticks, the next 70, then 80, until a
  // respawn restores 60.
  life_.invulnTimer = life_.invulnLength;
  life_.invulnLength += 10;
  life_.tSpeed += pi / 256;
  life_.isHurt = true;

  const double theta = level.player.theta;
  if (spots().numHitSpotsActive() == 0) {
    wound(game, level);
  } else if (spots().isActiveAt(theta)) {
    playSound(game, sndChime);
    shakeForStrike(game);
    emitBoss3Particles(game, level, theta);
    life_.spots.breakAt(theta);
    life_.orbs.quicken();
  } else {
    playSound(game, sndBossHit);
  }
}

void objBossPlanet3::wound(Game& game, Level& level) {
  shakeForStrike(game);
  // Of the two points, the first goes in the same step as the last spot, by the second character's
  // strike. With no spot left the boss is no longer invulnerable, so the next strike takes the
  // other.
  if (--life_.bHealth > 0) {
    playSound(game, sndBossHit);
    for (int i = 0; i < 2 * HitSpots::numHitSpots; ++i) {
      emitBoss3Particles(game, level, spots().angleOf(i));
    }
    return;
  }
  playStrikeSounds(game, true);
  bossDying_ = true;
  bossDeathTimer_ = deathShakeLength;
  level.player.theta = std::fmod(level.player.theta, pi);
}

void objBossPlanet3::emitBoss3Particles(Game& game, const Level& level, double theta) const {
  // Both discs have the same size, so one angle and its opposite serve for each of them: four
  // places with two bursts apiece.
  for (const PlanetHandle half : halves_) {
    for (const double side : {0.0, pi}) {
      const Vec2 at = polar(level.planets[half].pos, level.player.r, theta + side);
      for (int i = 0; i < 2; ++i) emitRedParticles(game, at, game.palette.colorRed);
    }
  }
}

int objBossPlanet3::strikesLeft() const {
  // Three active spots need three strikes, the last of which also costs a point of health, and one
  // more strike kills: 3 + 1 = 4.
  return life_.bHealth == 0 ? 0 : spots().numHitSpotsActive() + 1;
}

// cry() is not called during a death, so the timer stays at 0 and the boss can't start a new cry.
void objBossPlanet3::onFatalHit(Game&, Level&) {
  life_.crying = false;
  life_.cryTimer = 0;
}

void objBossPlanet3::onRespawn(Game&, Level& level) {
  // wake_ is not part of Life, so the boss doesn't wake a second time. It starts in a pause, with
  // the timer at 0.
  life_ = {};
  level.player.setFlipped(true);
}

bool objBossPlanet3::stepDeathZoom(Game& game) {
  // Returns false through the 30 ticks of shaking, then zooms a little with each call until the
  // view has left the scene.
  if (bossDeathTimer_ <= 0) {
    zoomTrembling(game, 1.05, game.screen.centre());
    return isZoomedAway(game);
  }
  bossDeathTimer_ -= game.gameSpeed;
  setScreenShake(game, 1, 5);
  shakeScreen(game);
  return false;
}

void objBossPlanet3::draw(const Game& game, const Level& level, Canvas& canvas) const {
  for (const int i : {0, 1}) drawHalf(game, level, canvas, i);
}

void objBossPlanet3::drawHalf(const Game& game, const Level& level, Canvas& canvas, int i) const {
  const objPlanet& half = level.planets[halves_[i]];
  const Palette& palette = game.palette;
  const bool orbiting = !level.current().isBoss;
  const Color features = palette.getColor(half.isFlipped);
  Color skin = palette.getColor(!half.isFlipped);
  if (orbiting && wake_.over()) {
    // The share of red grows from 0 to 1 in the first 8 ticks of a cry and falls back to 0 in the
    // first 8 of a pause.
    const double fade = life_.cryTimer / 8;
    skin = blend(skin, palette.colorRed, life_.crying ? fade : 1 - fade);
  }

  canvas.disc(half.pos, half.r + (orbiting ? 5 : 10), skin);
  if (!orbiting) {
    spots().draw(game, canvas, half.pos, half.r, 5 - life_.invulnTimer, features);
    // Painted again over the spots, so that they show only in the rim of 10 outside the disc.
    canvas.disc(half.pos, half.r, skin);
  }
  // The face turns with its orbit, and comes upright as it grows.
  const double lean = bossDying_ ? 0 : (discR(game) - half.r) / (discR(game) - orbitingR);
  canvas.sprite(i == 0 ? sprBoss3_1 : sprBoss3_2, half.pos,
                {.frame = face_.frame,
                 .scale = Vec2{1, 1} * (half.r / orbitingR),
                 .degrees = (90 - toDegrees(half.t)) * lean,
                 .paint = features});
  if (orbiting) life_.tears[i].draw(game, canvas, 8, level.startPlanet().r, 1);
}

void objBossPlanet3::drawOverCharacters(const Game& game, const Level& level,
                                        Canvas& canvas) const {
  // The orbs fade with the shaking: 15 of 30 ticks left gives half strength, and at 0 they are no
  // longer drawn.
  const double share = bossDying_ ? bossDeathTimer_ / deathShakeLength : 1;
  if (level.current().isBoss && share > 0) orbs().draw(game, canvas, share);
}

}  // namespace talven
