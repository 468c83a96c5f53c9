/*
 * Moves and draws a figure falling past the prompt while circles rise behind it. Intro calls
 * moveFigure() after the tap, and moveScenery() before it as well. Entering or leaving a band
 * around the middle of the screen switches slow motion, and with it the colours and the circles'
 * shape. The intro ends by itself when the last circle is gone.
 */
#include "screens/intro/story_intro.h"

#include "foundation/drawing.h"
#include "foundation/game.h"
#include "screens/game_titles.h"

namespace talven {
namespace {

constexpr double fallHeight = 550;  // above the middle of the screen
constexpr double pySpeed = 100;
constexpr double pscale = 2;
constexpr double bandReach = 75;     // slow motion holds this far either side of the middle
constexpr double flailSpeed = 0.25;  // frames a step, in slow motion too

constexpr double circleLength = 0.25;  // ticks from one circle to the next
constexpr double circleSpeed = 30;
constexpr double circleMargin = 10;
constexpr double lastCircleTime = 5;  // ticks after the tap

SpritePair fallingSprite(const Game& game) {
  return game.cast.GENDER == 0 ? SpritePair{sprPlayerMFall, sprPlayerMFallBg}
                               : SpritePair{sprPlayerFFall, sprPlayerFFallBg};
}

}  // namespace

objIntro::objIntro(Game& game)
    : Intro(game,
            {.begun = game.progress.begun,
             .introDelay = game.speedRun.speedRun ? 1 : 5,
             .prompt = game.progress.begun ? "tap anywhere#to continue" : "tap anywhere#to begin",
             .promptFont = fntMenuSmall,
             .shatter = {.numFrames = 8, .spinning = true},
             .title = {gameTitle, fntIntroTitle, fntIntroBy, 20 + game.screen.drh},
             .playRoom = rmGame,
             .homeRoom = rmHome}),
      py_(game.screen.rh / 2 - fallHeight),
      sceneY_(game.screen.rh * 3 / 4) {}

void objIntro::moveFigure(Game& game) {
  const double middle = game.screen.rh / 2;
  sceneY_ = game.animateTo(sceneY_, middle, 2, 1);
  imageIndex_ += flailSpeed;
  py_ += pySpeed * game.gameSpeed;

  // Slow motion changes just when the figure crosses an edge of the band. The band is 150 pixels
  // high, so a step of pySpeed * gameSpeed must stay shorter than that or the figure could leap
  // over it.
  const bool inBand = py_ >= middle - bandReach && py_ <= middle + bandReach;
  if (inBand == isSlowMotion()) return;
  game.stage.background = game.palette.getColor(inBand);
  if (!inBand) return endSlowMotion(game);
  // A fast step may land well inside the band; going back to its upper edge gives the slow moment
  // its full length.
  py_ = middle - bandReach;
  startSlowMotion(game);
}

void objIntro::moveScenery(Game& game) {
  // sinceTap() is negative during typing, so circles also rise before the tap.
  if (sinceTap() <= lastCircleTime) {
    addCircles(game);
  } else if (circles_.empty()) {
    exitIntro(game);
  }
  for (Circle& circle : circles_) circle.pos.y -= circleSpeed * game.gameSpeed;
  // Radii go up to 5, so a circle 10 pixels above the screen is out of sight.
  std::erase_if(circles_, [](const Circle& circle) { return circle.pos.y < -circleMargin; });
}

void objIntro::addCircles(Game& game) {
  // The remainder carries over to keep the spacing even: a timer of 0.6 adds two circles and keeps
  // 0.1.
  for (; circleTimer_ >= circleLength; circleTimer_ -= circleLength) {
    const double x = game.effects.whole(static_cast<int>(game.screen.rw));
    const double r = game.effects.whole(1, 5);
    circles_.push_back({{x, game.screen.rh + circleMargin}, r, circlesAdded_++});
  }
  circleTimer_ += game.gameSpeed;
}

void objIntro::drawScene(const Game& game, Canvas& canvas) const {
  // The background takes the opposite choice when slow motion switches, so the ink stands out in
  // both states.
  const Color ink = game.palette.getColor(!isSlowMotion());
  drawTitle(game, canvas, game.palette.color2);
  drawCircles(game, canvas);
  drawPrompt(game, canvas, sceneY_, ink);
  if (sinceTap() <= 0) return;
  drawPair(canvas, fallingSprite(game), {ink, game.palette.getOppColor(ink)},
           {game.screen.rw / 2, py_}, {.frame = imageIndex_, .scale = {pscale, pscale}});
}

void objIntro::drawCircles(const Game& game, Canvas& canvas) const {
  const double turn = game.stage.milliseconds() / 1500;
  for (const Circle& circle : circles_) {
    if (isSlowMotion()) {
      // The number serves as a starting angle in radians and its parity as the direction, so
      // neighbours don't turn alike: 3 gives 3 + turn, 4 gives 4 - turn.
      const double angle = circle.number + (circle.number % 2 == 1 ? turn : -turn);
      drawTriangle(canvas, circle.pos, circle.r, toDegrees(angle), game.palette.colorRed);
    } else {
      canvas.disc(circle.pos, circle.r, game.palette.color2);
    }
  }
}

}  // namespace talven
