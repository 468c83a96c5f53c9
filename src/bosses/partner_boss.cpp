/*
 * Runs a fight in which rings grow around a central face while the character digs inward. A step
 * tints the body, then settles the arena down, holds the face or behaves, depending on the death
 * state; behave wakes the face, sizes the rings, sheds and moves tears and places the body.
 * Landings add the next ring, or on the last ring make the boss its child. A strike sets hurt_,
 * after which behave leads to suffer instead, whose end marks the boss as dying and whose mouth
 * position feeds the dive.
 */
#include "bosses/partner_boss.h"

#include <limits>

#include "bosses/arena.h"
#include "foundation/audio.h"
#include "platform/canvas.h"
#include "play/level.h"
#include "play/spawner.h"

namespace talven {
namespace {

constexpr double bodyR = 64;
constexpr double faceR = 35;        // of the sprite
constexpr double nestedFaceR = 27;  // the copies in its mouth are drawn larger
// One less than the body, so a centred ring of this radius is covered by the boss's disc.
constexpr double hiddenR = bodyR - 1;
constexpr int bossRow = 2;  // it takes this row's place in the chain
constexpr double cryLength = 120;

constexpr FrameRange cryFrames{13, 18};
constexpr FrameRange hurtFrames{22, 25};

constexpr NestedFaces nestedFaces{.sprite = sprBossPartner,
                                  .copies = 15,
                                  .ratio = 0.40625,
                                  .mouthOffset = 12,
                                  .turn = pi,
                                  .faceSize = 64,
                                  .firstIsLight = true};

int lastRow(const Level& level) { return level.WINSCORE() - 1; }
bool onLastRing(const Level& level) { return level.current().row == lastRow(level); }

// The radius at which rings stop, which leaves room for the character outside them.
double outermostR(const Game& game) { return game.screen.rh / 2 - characterSize; }

// Each ring keeps a jump inside the one before, and all grow, the slower the larger they are.
double growInFight(const Game& game, Level& level, const objPlanet& ring, double r) {
  const double spacing = level.player.gait.jumpHeightMax() + characterSize / 2;
  const objPlanet* parent = level.planets.find(ring.parent);
  // A ring that lags behind its parent is pulled towards one spacing inside it; one that is
  // already closer is left alone here.
  if (parent && parent->r - spacing > r) r = game.linLerp(r, parent->r - spacing, 6);

  objPlanet& current = level.current();
  // Falls to 0 as the character's ring nears the limit: at half of it this is 0.25, so a ring
  // gains 0.5 per unit of game speed.
  const double spAdd = 0.5 * (1 - current.r / outermostR(game));
  r += (0.25 + spAdd) * game.gameSpeed;

  const objPlanet* next = level.planets.find(current.child);
  if (!next) return r;
  // Until the character's ring stands one spacing outside the next, the rings other than the next
  // get an extra push to open that room.
  if (next != &ring) return current.r < next->r + spacing ? r + 2 * spAdd * game.gameSpeed : r;
  if (current.r >= bodyR + spacing) return r;
  // The next ring stays behind the boss until the character's has made room for it.
  resizeCarrying(level, current, current.r + 2 * game.gameSpeed);
  // growRing lifts this back to hiddenR on the next step, so the ring makes no headway meanwhile.
  return 1;
}

void growRing(const Game& game, Level& level, objPlanet& ring) {
  double r = std::max(ring.r, hiddenR);
  // The start ring must reach invertMin before the fight's growth applies to it; until it is dug,
  // the other rings hold their size.
  if (ring.row == 0 && r < level.invertMin) {
    r = game.approach(r, level.invertMin, {8, 1, 4});
  } else if (onLastRing(level)) {
    r += 2 * game.gameSpeed;
  } else if (!isUndug(level.startPlanet())) {
    r = growInFight(game, level, ring, r);
  }
  // The boss's row holds no ring, so row 3 has two rings outside it and stops 4 units short of
  // outermostR, while row 1 stops 2 short. Rings at the limit therefore do not coincide.
  const int ringsOutside = ring.row > bossRow ? ring.row - 1 : ring.row;
  resizeCarrying(level, ring, std::min(r, outermostR(game) - 2 * ringsOutside));
}

void shrinkRing(const Game& game, Level& level, objPlanet& ring) {
  const double target = ring.row == 0 ? level.invertMin : 1;
  ring.r = game.approach(ring.r, target, {4, 1, 2});
  ring.gaps[0].invertTarget = INVERTARC;
  // Rings past row 1 go once they are small enough to hide under the body. Rows 0 and 1 stay, and
  // with the boss make the three planets that readyToRespawn waits for.
  if (ring.row > 1 && ring.r <= hiddenR) level.planets.destroy(ring.self);
}

template <class Visit>
void forEachRing(const Game& game, Level& level, Visit visit) {
  level.planets.forEach([&](objPlanet& planet) {
    if (!planet.isBoss) visit(game, level, planet);
  });
}

}  // namespace

FightRules objBossPlanetPartner::setUp(Game& game, Level& level) {
  nextRow(game, level);
  body_ = addBossPlanet(game, level, false).self;
  level.currentRow = bossRow;
  return {.concentric = true, .chasersGoHome = false, .spikeScaleMax = 1.5};
}

void objBossPlanetPartner::step(Game& game, Level& level) {
  objPlanet& body = level.planets[body_];
  // This scale suits the nested copies, not the boss's own sprite, which draw sizes by faceR;
  // suffer and draw read it later.
  body.scale = body.r / nestedFaceR;
  tint(game, level);
  if (level.death.isDying) {
    settleDown(game, level);
  } else if (level.death.deathDelaying) {
    face_.hold();
  } else {
    behave(game, level);
  }
  face_.advance(game);
}

// It is red for as long as touching it kills.
void objBossPlanetPartner::tint(const Game& game, const Level& level) {
  const bool roused = wake_.stirring() && level.startPlanet().gaps[0].invertTarget == 0;
  const bool harmless = onLastRing(level) || level.current().isBoss || level.death.isDying;
  const double target = roused && !harmless ? std::min(face_.frame / Wake::frameAwake, 1.0) : 0;
  redAlpha_ = game.linLerp(redAlpha_, target, 0.05);
}

void objBossPlanetPartner::settleDown(const Game& game, Level& level) {
  faceUpAtCentre(game, level.planets[body_], {.turnDivisor = 4});
  face_.rewind(game);
  forEachRing(game, level, shrinkRing);
}

void objBossPlanetPartner::behave(Game& game, Level& level) {
  const bool asleep = isUndug(level.startPlanet());
  if (asleep) {
    face_.sleep();
  } else if (hurt_.isHurt()) {
    face_.scream(game, hurtFrames.end, bossDying_);
  } else {
    face_.loop(cryFrames);
    // While this returns true, rings, tears and body stay as they are.
    if (wake_.step(game, face_)) return;
  }
  // Before the hurt: a pause cannot be closed once the boss is dying.
  if (game.gamePaused) return;

  objPlanet& body = level.planets[body_];
  body.r = bodyR;
  // Returning here freezes rings and tears from the strike on.
  if (hurt_.isHurt()) return suffer(game, body);
  forEachRing(game, level, growRing);
  if (!asleep) cry(game, body);
  moveTears(game, level);
  place(game, level);
}

void objBossPlanetPartner::suffer(const Game& game, objPlanet& body) {
  // It does not recover: its hurt ends in its death.
  if (hurt_.step(game, bossDying_) == Hurt::Event::over) bossDying_ = true;
  faceUpAtCentre(game, body, {.snap = 1});
  dive_.mouth = nestedFaces.mouth(body.pos, body.scale);
}

void objBossPlanetPartner::cry(Game& game, objPlanet& body) {
  keepLooping(game, sndBossCry);
  tears_.shed(body, cryTimer_, cryLength);
  cryTimer_ += game.gameSpeed;
  body.t += tSpeed_ * game.gameSpeed;
  tSpeed_ = game.linLerp(tSpeed_, tSpeedTarget_, pi / 256);
}

void objBossPlanetPartner::moveTears(Game& game, Level& level) {
  const Vec2 centre = game.screen.centre();
  tears_.fly(game);
  // Touch is tested after the tears fly and before the far ones retire, so it sees this step's
  // positions.
  if (tears_.touch(level.player.middleOf(0, centre))) killByTear(game, level);
  tears_.retire(centre, game.screen.HYPOTSIZE / 2);
}

// It spins faster with each ring. In the last it circles, a quarter turn ahead of its face.
void objBossPlanetPartner::place(const Game& game, Level& level) {
  objPlanet& body = level.planets[body_];
  const objPlanet& ring = level.current();
  const double jump = level.player.gait.jumpHeightMax();
  // The sign carries the direction that onLanding chose, while the size runs from pi / 128 on row
  // 0 to twice that on the last row.
  tSpeedTarget_ = sign(tSpeedTarget_) * (pi / 128 + pi / 128 * ring.row / lastRow(level));

  Vec2 target = game.screen.centre();
  if (onLastRing(level)) {
    if (ring.r < 2 * jump) return;
    // Leaves one jump between the ring and the near edge of the face: with a ring of 300, a jump
    // of 80 and a body of 64, the boss circles at 156 and reaches out to 220.
    target = polar(target, ring.r - jump - body.r, body.t + pi / 2 * sign(tSpeed_));
  }
  body.pos = game.animateTo(body.pos, target, 8, 1);
}

// On the last ring the ordinary landing, which reaches farther, comes first.
void objBossPlanetPartner::onFlight(Game& game, Level& level) {
  const objPlanet& body = level.planets[body_];
  if (!level.player.playerAllFlipped() || onLastRing(level)) return;
  if (getDist(body.pos, level.player.pos) < body.r + characterSize / 2) hitPlayer(game, level);
}

void objBossPlanetPartner::onLanding(Game& game, Level& level) {
  objPlanet& landed = level.current();
  // The target alone turns round here; cry eases the spin itself through 0.
  if (landed.row % 2 == 0) tSpeedTarget_ = -tSpeedTarget_;
  if (landed.isBoss) return;
  if (level.currentRow < lastRow(level)) {
    addPlanet(game, level, landed.self).isFlipped = !landed.isFlipped;
  } else {
    // No ring follows the last one. The boss becomes its child instead, which puts it next in the
    // chain for the character's dig.
    landed.child = body_;
    level.planets[body_].parent = landed.self;
  }
}

void objBossPlanetPartner::hitBoss(Game& game, Level&) {
  shakeForStrike(game);
  stopSound(game, sndBossCry);
  playStrikeSounds(game, true);
  face_.frame = hurtFrames.start;
  hurt_.strike();
}

void objBossPlanetPartner::onFatalHit(Game& game, Level& level) {
  stopSound(game, sndBossCry);
  sendBackToStart(level);
  // The body's parent has to leave the last ring too, since shrinkRing destroys the rings past row
  // 1.
  level.player.planet = level.planets[body_].parent = level.start;
  cryTimer_ = 0;
}

bool objBossPlanetPartner::readyToRespawn(const Level& level) const {
  constexpr std::size_t twoRingsAndTheBoss = 3;
  return level.startPlanet().r == level.invertMin && level.planets.size() == twoRingsAndTheBoss &&
         face_.isBlank();
}

void objBossPlanetPartner::onRespawn(Game&, Level& level) { level.currentRow = bossRow; }

void objBossPlanetPartner::draw(const Game& game, const Level& level, Canvas& canvas) const {
  const objPlanet& body = level.planets[body_];
  const Palette& palette = game.palette;
  const double degrees = 90 - toDegrees(body.t);
  canvas.disc(body.pos, body.r, blend(palette.color2, palette.colorRed, redAlpha_));
  canvas.sprite(sprBossPartner, body.pos,
                {.frame = face_.frame,
                 .scale = Vec2{1, 1} * (body.r / faceR),
                 .degrees = degrees,
                 .paint = palette.color1});
  tears_.draw(game, canvas, 10, game.screen.HYPOTSIZE, tearAlpha(level));
  if (hurt_.isHurt()) {
    nestedFaces.draw(game, canvas, body.pos, body.scale, face_.frame, degrees,
                     hurt_.hurtTimer() / Hurt::hurtLength);
  }
  // The ring below has no outer edge, so it would fill the view around the screen as that widens.
  if (zoomingOut()) return;
  // Everything around the rings turns red as it wakes.
  canvas.ring(game.screen.centre(), game.screen.rh / 2, std::numeric_limits<double>::infinity(),
              blend(game.stage.background, palette.colorRed, face_.frame / Wake::frameAwake));
}

}  // namespace talven
