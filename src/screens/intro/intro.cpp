/*
 * Runs an intro's clock and the steps that its scenes share. After a short delay the prompt is
 * typed, and the clock stops at fallTime_ until a tap; from then on sinceTap() is positive and the
 * figure moves. Derived classes start and end the slow motion, which acts through game.gameSpeed.
 */
#include "screens/intro/intro.h"

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/game.h"
#include "platform/mixer.h"

namespace talven {
namespace {

constexpr double slowGameSpeed = 0.015 * getDefaultGameSpeed();
constexpr double readingTicks = 30;
constexpr double ambienceStartGain = 0.01;
constexpr double ambienceFadeMilliseconds = 20000;

void startAmbience(Game& game) {
  const Voice door = playSoundLoop(game, sndDoor);
  // The loop starts at no more than the effects volume: 0 stays 0, while 0.5 becomes 0.01.
  game.platform->mixer.setGain(door,
                               std::min(game.host().pellix_get_fx_volume(), ambienceStartGain));
  setSoundGain(game, door, 1, ambienceFadeMilliseconds);
}

void leaveFor(Game& game, RoomId room) {
  // The door sound loops, so it has to be stopped by hand before the room changes.
  stopSound(game, sndDoor);
  gotoRoom(game, room);
}

}  // namespace

Intro::Intro(Game& game, const Script& script)
    : script_(script),
      typewriter_(game, script.prompt),
      title_(game, script.title),
      introDelay_(script.introDelay),
      fallTime_(static_cast<double>(script.prompt.size()) * getDefaultGameSpeed() + readingTicks) {
  game.stage.background = game.palette.color1;
  game.gameSpeed = getDefaultGameSpeed();
}

void Intro::step(Game& game) {
  if (introDelay_ > 0) {
    // The ambience starts on the step that ends the delay, which is also when draw() begins to
    // show the scene.
    if (--introDelay_ == 0) startAmbience(game);
    return;
  }
  title_.step(game, sinceTap() > 0);
  typewriter_.animateTypewriter(game);
  if (sinceTap() > 0) moveFigure(game);
  if (game.input.pressed(Key::r)) return leaveFor(game, script_.homeRoom);  // developer key
  moveScenery(game);
  // moveScenery() may have left the intro already; returning keeps a tap in runClock() from asking
  // for a room again.
  if (game.leavingRoom()) return;
  easeGameSpeed(game);
  runClock(game);
}

void Intro::easeGameSpeed(Game& game) const {
  // Slow motion is just a flag here, and the speed follows it over several steps.
  const double target = slowMotion_ ? slowGameSpeed : getDefaultGameSpeed();
  game.gameSpeed = game.linLerp(game.gameSpeed, target, 0.36);
  game.gameSpeed = game.animateTo(game.gameSpeed, target, 2, 0.01);
}

void Intro::runClock(Game& game) {
  const bool tap = checkMousePressed(game.input) || checkActionPressed(game);
  const bool waiting = timerAll_ == fallTime_;
  if (waiting && !tap) return;
  timerAll_ += game.gameSpeed;
  // The tap that ends the wait can't also skip the intro; that takes a second one, and a player
  // who has been here before.
  if (waiting) {
    onTap(game);
  } else if (tap && sinceTap() > 0 && script_.begun) {
    exitIntro(game);
  }
}

void Intro::startSlowMotion(Game& game) {
  slowMotion_ = true;
  typewriter_.shatterTypewriter(game, script_.shatter);
  // Silence comes first, or it would cut off the hit as well.
  stopAllAudio(game);
  playSound(game, sndIntroHit);
}

void Intro::endSlowMotion(Game& game) {
  slowMotion_ = false;
  playSound(game, game.cast.GENDER == 0 ? sndFallM : sndFallF);
}

void Intro::exitIntro(Game& game) const {
  if (script_.begun) return leaveFor(game, script_.homeRoom);
  game.core = LVLCLASSIC;
  game.level = 0;
  leaveFor(game, script_.playRoom);
}

void Intro::draw(const Game& game, Canvas& canvas) const {
  if (introDelay_ == 0) drawScene(game, canvas);
}

void Intro::drawTitle(const Game& game, Canvas& canvas, Color color) const {
  if (script_.begun) title_.draw(game, canvas, color);
}

void Intro::drawPrompt(const Game& game, Canvas& canvas, double y, Color color) const {
  typewriter_.drawTypewriter(game, canvas, {game.screen.rw / 2, y}, script_.promptFont, color);
}

}  // namespace talven
