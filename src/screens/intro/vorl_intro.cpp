/*
 * Runs an opening screen on which orbs stream through the middle and a figure, turned by 180
 * degrees, shrinks after the tap, hangs in slow motion and then rushes towards the viewer. onTap
 * sets the figure's scale and moveFigure carries it down and up again. isFlipped_ and the game
 * speed together tell the two halves apart, and drawScene uses them to put the figure behind the
 * title and orbs, or in front of them.
 */
#include "screens/intro/vorl_intro.h"

#include "foundation/game.h"
#include "play/character_look.h"
#include "screens/game_titles.h"

namespace talven {
namespace {

// Slow motion holds while the figure's scale lies between these.
constexpr double slowScaleLeast = 4;
constexpr double slowScaleMost = 9;
constexpr double slowMotionLift = 75;
constexpr double exitTime = 25;  // ticks after the tap

// The points of the sprite on which the zooms centre: both lie in solid colour.
constexpr double chestHeight = 30;
constexpr double headHeight = 51;

constexpr int orbsPerStep = 2;
constexpr int orbHeadStart = 100;  // steps
constexpr double orbSpeed = 15;

}  // namespace

objVorlIntro::objVorlIntro(Game& game)
    : Intro(game, {.begun = game.vorlProgress.begun,
                   .prompt = "tap anywhere#to play",
                   .promptFont = fntVorlIntro,
                   .shatter = {.numFrames = 16},
                   .title = {vorlGameTitle, fntVorlIntroTitle, fntVorlIntroBy, 40},
                   .playRoom = rmVorlGame,
                   .homeRoom = rmVorlHome}) {
  for (int i = 0; i < orbHeadStart; ++i) vorlAnimateWinOrbs(game);
}

void objVorlIntro::onTap(Game& game) {
  // At a scale of rw one sprite pixel is as wide as the screen, so the figure starts as plain
  // colour.
  pscale_ = game.screen.rw;
  game.stage.background = game.palette.color2;
}

bool objVorlIntro::isReturning(const Game& game) const {
  return isFlipped_ && game.gameSpeed >= getDefaultGameSpeed();
}

void objVorlIntro::moveFigure(Game& game) {
  // The jump to at least 9 passes over the slow band, whose upper end is excluded, so the return
  // does not set off slow motion again: a scale of 3.9 goes to 9, then to 13.5.
  pscale_ = isReturning(game) ? std::max(pscale_ * 1.5, slowScaleMost)
                              : game.animateTo(pscale_, 0, 2, 0.1);
  const bool distant = pscale_ >= slowScaleLeast && pscale_ < slowScaleMost;
  if (distant == isSlowMotion()) return;
  if (!distant) return endSlowMotion(game);
  isFlipped_ = true;
  startSlowMotion(game);
}

void objVorlIntro::moveScenery(Game& game) {
  // Per step, not per tick: the figure dances on through the slow motion.
  spriteIndex_ = soloWinPose.loop(spriteIndex_ + 0.5);
  vorlAnimateWinOrbs(game);
  if (sinceTap() >= exitTime) exitIntro(game);
}

void objVorlIntro::vorlAnimateWinOrbs(Game& game) {
  const double corner = game.screen.HYPOTSIZE;
  for (int i = 0; i < orbsPerStep; ++i) {
    const double theta = game.effects.real(twoPi);
    orbs_.push_back({.theta = theta, .r = corner, .sizeMax = game.effects.real(3, 6)});
  }
  for (Orb& orb : orbs_) {
    // Past the centre r is negative, so the turn reverses there.
    orb.theta += sign(orb.r) / 20.0 * game.gameSpeed;
    orb.r -= orbSpeed * game.gameSpeed;
  }
  std::erase_if(orbs_, [corner](const Orb& orb) { return orb.r < -corner; });
}

void objVorlIntro::drawScene(const Game& game, Canvas& canvas) const {
  const Color ink = game.palette.getShade(isFlipped_);
  if (sinceTap() > 0 && !isReturning(game)) drawFigure(game, canvas, chestHeight);
  drawTitle(game, canvas, ink);
  vorlDrawWinOrbs(game, canvas, ink);
  drawPrompt(game, canvas, game.screen.rh / 2, ink);
  if (isReturning(game)) drawFigure(game, canvas, headHeight);
}

void objVorlIntro::vorlDrawWinOrbs(const Game& game, Canvas& canvas, Color color) const {
  for (const Orb& orb : orbs_) {
    // Full size at the corner and nothing at the centre: with a sizeMax of 5, an orb halfway in
    // gets 10.
    const double size = 4 * orb.sizeMax * std::abs(orb.r) / game.screen.HYPOTSIZE;
    canvas.disc(polar(game.screen.centre(), orb.r, orb.theta), size, color);
  }
}

void objVorlIntro::drawFigure(const Game& game, Canvas& canvas, double height) const {
  const Vec2 anchor = game.screen.centre() - Vec2{0, isFlipped_ ? slowMotionLift : 0};
  // The half turn puts the feet on top: at scale 4 and height 30 they lie 120 above the anchor,
  // which brings the chest onto it.
  drawPair(canvas, vorlGetPlayerSprite(game, 0), {game.palette.color1, game.palette.shade1},
           anchor - Vec2{0.5, height} * pscale_,
           {.frame = spriteIndex_, .scale = {pscale_, pscale_}, .degrees = 180});
}

}  // namespace talven
