#pragma once

#include <optional>

#include "foundation/frames.h"
#include "platform/sounds.h"

// How a boss's face is animated, and how it wakes and is hurt.

namespace talven {

struct Game;

// The frame of a boss's sprite. It runs on by itself after each step, also while paused, and the
// boss keeps it within the animation that it wants.
class BossFace {
 public:
  // In frames per tick.
  explicit BossFace(double speed = 0.5) : speed_(speed) {}

  double frame = 0;

  void advance(const Game& game);
  // These three hold for the coming advance only.
  void runAt(double speed) { nextSpeed_ = speed; }
  void hold() { runAt(0); }
  void sleep();

  void loop(FrameRange frames) { frame = frames.leadIn(frame); }
  // Stops at the last frame of a scream, and shakes the screen there unless the boss is `dying`.
  void scream(Game& game, int end, bool dying);
  // Runs backward to the blank frame, after the characters' death.
  void rewind(const Game& game);
  bool isBlank() const { return frame <= 0.5; }

 private:
  double speed_;
  std::optional<double> nextSpeed_;
};

// The first two bosses' wake. It happens once: after a death they fight as soon as they are woken.
class Wake {
 public:
  static constexpr int frameAwake = 4;

  // The boss's `voice` starts to loop when `voiceAt` ticks are left.
  Wake(Sound voice, double voiceAt) : voice_(voice), voiceAt_(voiceAt) {}

  // For a boss that is not asleep. True while it is still waking.
  bool step(Game& game, BossFace& face);

  bool stirring() const { return startDelay_ < stirAt; }
  // Its eyes are open, and the face is the boss's own to animate.
  bool eyesOpen() const { return startDelay_ <= awakeAt; }

 private:
  static constexpr double stirAt = 60;
  static constexpr double awakeAt = 30;

  Sound voice_;
  double voiceAt_;
  double startDelay_ = 120;
};

// The time after a strike.
struct Hurt {
  static constexpr double hurtActionTime = 30;
  static constexpr double hurtLength = 45;
  enum class Event { none, consequence, recovery };

  bool isHurt = false;
  double hurtTimer = 0;
  bool hurtActionDone = false;

  // A `dying` boss does not recover.
  Event step(const Game& game, bool dying);
};

}  // namespace talven
