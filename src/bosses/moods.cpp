/*
 * Gives bosses their shared timing: a face that runs by itself, a wake counted down to zero and a
 * hurt counted up. Wake and the fights set the frame or its next speed, and advance then applies
 * that speed, so it has to come last in a boss's step.
 */
#include "bosses/moods.h"

#include <utility>

#include "foundation/audio.h"
#include "foundation/game.h"

namespace talven {

void BossFace::advance(const Game& game) {
  frame += std::exchange(nextSpeed_, std::nullopt).value_or(speed_) * game.gameSpeed;
}

void BossFace::sleep() {
  frame = 0;
  hold();
}

void BossFace::scream(Game& game, int end, bool dying) {
  // Has to be called on each step of the scream: advance pushes the frame past the end, and this
  // brings it back and shakes again.
  if (frame < end) return;
  frame = end;
  if (!dying) setScreenShake(game, 2, 3);
}

void BossFace::rewind(const Game& game) { frame = game.linLerp(frame, 0, 1); }

bool Wake::step(Game& game, BossFace& face) {
  if (over()) return false;
  // Cues come before the count, so a mark at the very start of the countdown is still met.
  cue(game);
  if (!stirring()) {
    face.sleep();
  } else if (!eyesOpen() && face.frame < frameAwake) {
    // From blank to frame 4 takes 16 ticks at this speed; the face then holds until the eyes count
    // as open.
    face.runAt(0.25);
    setScreenShake(game, 2, 5);
  } else if (!eyesOpen()) {
    stopSound(game, sndBossWake);
    face.hold();
  }
  return countDown(game);
}

void Wake::cue(Game& game) {
  if (groan_.meets(startDelay_)) playSound(game, sndBossWake);
  if (music_.meets(startDelay_)) playMusic(game);
  if (voice_.meets(startDelay_)) playSoundLoop(game, *marks_.voice);
}

bool Wake::countDown(const Game& game) {
  if (over()) return false;
  startDelay_ -= marks_.inSteps ? 1 : game.gameSpeed;
  return true;
}

// What is due is read after the clock's share of the step, and a faster hurt runs on after that.
Hurt::Event Hurt::step(const Game& game, bool dying) {
  if (!isHurt_) return Event::none;
  hurtTimer_ += game.gameSpeed;
  Event event = Event::none;
  // The flag gives the consequence once, at 30. From 45 on, each step reports the end until the
  // boss calls recover.
  if (hurtTimer_ >= hurtActionTime && !std::exchange(hurtActionDone_, true)) {
    event = Event::consequence;
  } else if (hurtTimer_ >= hurtLength && !dying) {
    event = Event::over;
  }
  // At pace 2 and normal speed the timer is read at 1, 3, 5 and so on, so the consequence falls on
  // the sixteenth step, at 31.
  hurtTimer_ += (pace_ - 1) * game.gameSpeed;
  return event;
}

}  // namespace talven
