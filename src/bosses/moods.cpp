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
  if (frame < end) return;
  frame = end;
  if (!dying) setScreenShake(game, 2, 3);
}

void BossFace::rewind(const Game& game) { frame = game.linLerp(frame, 0, 1); }

bool Wake::step(Game& game, BossFace& face) {
  constexpr double groanAt = 65;
  if (startDelay_ <= 0) return false;
  if (startDelay_ == groanAt) playSound(game, sndBossWake);
  if (startDelay_ == awakeAt) playMusic(game);
  if (startDelay_ == voiceAt_) playSoundLoop(game, voice_);

  if (!stirring()) {
    face.sleep();
  } else if (!eyesOpen() && face.frame < frameAwake) {
    face.runAt(0.25);
    setScreenShake(game, 2, 5);
  } else if (!eyesOpen()) {
    stopSound(game, sndBossWake);
    face.hold();
  }
  startDelay_ -= game.gameSpeed;
  return true;
}

Hurt::Event Hurt::step(const Game& game, bool dying) {
  if (!isHurt) return Event::none;
  hurtTimer += game.gameSpeed;
  if (hurtTimer >= hurtActionTime && !std::exchange(hurtActionDone, true)) {
    return Event::consequence;
  }
  if (hurtTimer < hurtLength || dying) return Event::none;
  *this = {};
  return Event::recovery;
}

}  // namespace talven
