/*
 * Plays the wordless ending as a chain of phases. Each step advances the clock and runs one step
 * of the current phase; when that reports completion, `beginNextPhase` moves on and makes the
 * changes that the new phase needs. The circles, squares, target and rainbow do their own
 * animation, and `draw` picks among them by the same phase. `sceneTimer_` runs through the whole
 * scene, while `phaseTime` starts again with each phase.
 */
#include "screens/ending/final_scene.h"

#include "foundation/audio.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr double rainbowLastBeat = 111.956;  // seconds into its track

// The head, or once in a hundred times the belly.
Vec2 chooseFocus(Game& game) {
  const bool first = game.cast.GENDER == 0;
  if (game.effects.real(1) <= 0.01) return {-0.5, first ? -25.5 : -27.5};
  return {-0.5, first ? -52.0 : -53.0};
}

void startRainbowTrack(Game& game) {
  // Letting go of the first track leaves it to its own slow fade.
  game.audio.audio = Voice::none;
  playMusic(game, sndRainbow, false);
}

}  // namespace

// The figure starts so large that one unit of its sprite is wider than the screen, which leaves a
// single colour in view until it recedes.
objFinalScene::objFinalScene(Game& game)
    : squares_(game),
      target_(game),
      rainbow_(game),
      pscale_(game.screen.rw + 10),
      focus_(chooseFocus(game)) {
  game.stage.background = game.palette.color2;
}

void objFinalScene::step(Game& game) {
  spriteIndex_ = soloWinPose.loop(spriteIndex_ + game.gameSpeed);
  shakeScreen(game);
  sceneTimer_ += game.gameSpeed;
  // The clock has already moved on, so a phase never sees a `phaseTime` of 0. A new phase is drawn
  // at once but takes its first step on the next call.
  if (playPhase(game)) beginNextPhase(game);
}

bool objFinalScene::playPhase(Game& game) {
  switch (scenePhase_) {
    case Phase::blank: return waitForMusic(game);
    case Phase::nesting: return nested_.grow(game);
    case Phase::shrinkingSquares: return squares_.shrinkIn(game);
    case Phase::straightening: return squares_.straighten(game);
    case Phase::crossing: return squares_.spreadIntoCross(game);
    case Phase::fading: return squares_.gatherAndFade(game);
    case Phase::receding: return recede(game);
    case Phase::coloring: return target_.takeColor(game, sceneTimer_);
    case Phase::closing: return target_.close(game, sceneTimer_);
    case Phase::parting: return target_.part(game, sceneTimer_, phaseTime());
    case Phase::breaking: return lastCircle_.wearDown(game);
    case Phase::streaming: return streamRainbow(game);
    case Phase::resting: return phaseTime() > 120;
  }
  return false;
}

void objFinalScene::beginNextPhase(Game& game) {
  // `resting` is the last phase, so it has to leave the room before the increment below would run
  // past the enum.
  if (scenePhase_ == Phase::resting) return gotoRoom(game, rmEnd);
  // Playing order is declaration order. A phase added to the enum plays at that position, and
  // needs its own case in `playPhase` and `draw`.
  scenePhase_ = static_cast<Phase>(static_cast<int>(scenePhase_) + 1);
  sceneStartTime_ = sceneTimer_;
  switch (scenePhase_) {
    case Phase::receding: game.stage.background = game.palette.color1; break;
    case Phase::closing: game.stage.background = game.palette.color2; break;
    case Phase::breaking:
      // The circle takes over the target's radius, so the change from one object to the other
      // shows no jump in size.
      lastCircle_ = LastCircle(target_.radius());
      setMusicGain(game, 0, 10000);
      break;
    case Phase::streaming:
      game.stage.background = game.palette.color1;
      startRainbowTrack(game);
      break;
    default: break;
  }
}

// At game speed 1 the track starts on the 45th step and the phase ends on the 61st.
bool objFinalScene::waitForMusic(Game& game) const {
  if (sceneTimer_ == 45) playMusic(game, sndFinal, false);
  return sceneTimer_ > 60;
}

bool objFinalScene::recede(const Game& game) {
  // The picture holds still for 30 ticks before the figure begins to shrink.
  if (phaseTime() <= 30) return false;
  target_.breathe(sceneTimer_);
  pscale_ = game.approach(pscale_, 0, {80, 0.001, 0.005});
  // The phase ends only at exactly 0, so the approach has to land on its target and not just come
  // close.
  return pscale_ == 0;
}

bool objFinalScene::streamRainbow(Game& game) {
  // There are two ways out: reaching the last beat goes straight to the credits, while a finished
  // stream passes through `resting` first.
  if (musicPosition(game) >= rainbowLastBeat) gotoRoom(game, rmEnd);
  return rainbow_.stream(game);
}

void objFinalScene::draw(const Game& game, Canvas& canvas) const {
  switch (scenePhase_) {
    case Phase::blank:
    case Phase::resting: break;
    case Phase::nesting: nested_.draw(game, canvas); break;
    case Phase::shrinkingSquares:
    case Phase::straightening:
    case Phase::crossing:
    case Phase::fading: squares_.draw(game, canvas); break;
    case Phase::receding:
      // The target goes first, so that the shrinking figure covers it and uncovers it bit by bit.
      target_.draw(game, canvas);
      drawFigure(game, canvas);
      break;
    case Phase::coloring: target_.draw(game, canvas); break;
    case Phase::closing:
    case Phase::parting:
      target_.drawCurtains(game, canvas);
      target_.draw(game, canvas);
      break;
    case Phase::breaking: lastCircle_.draw(game, canvas); break;
    case Phase::streaming: rainbow_.draw(game, canvas); break;
  }
}

void objFinalScene::drawFigure(const Game& game, Canvas& canvas) const {
  // The offset keeps the focus at the centre at any scale. At scale 10, a focus of (-0.5, -52)
  // puts the sprite's origin 5 pixels right of the centre and 520 below it, which brings the head
  // back to the middle.
  drawPair(canvas, getPlayerSprite(game, 0),
           {.body = game.palette.colorRed, .fill = game.palette.color1},
           game.screen.centre() - focus_ * pscale_,
           {.frame = spriteIndex_, .scale = {pscale_, pscale_}});
}

}  // namespace talven
