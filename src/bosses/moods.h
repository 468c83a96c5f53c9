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

// A mark on a countdown. It is met once at most: on the first count that reaches it exactly.
class Cue {
 public:
  explicit Cue(std::optional<double> at) : at_(at) {}
  bool meets(double count) {
    if (at_ != count) return false;
    at_.reset();
    return true;
  }

 private:
  std::optional<double> at_;
};

// A boss's wake: a countdown from the first time it is woken, with its groan, the music and its
// voice at marks along the way, each at most once. It happens once: after a death a boss fights as
// soon as it is woken.
class Wake {
 public:
  static constexpr int frameAwake = 4;

  struct Marks {
    double startDelay;
    bool inSteps = false;           // counted in steps rather than in ticks
    std::optional<double> groanAt;  // when sndBossWake plays
    std::optional<double> musicAt;  // when the fight's music starts
    std::optional<Sound> voice;     // starts to loop at `voiceAt`
    double voiceAt = 0;
    // The face is blank until `stirAt`, then opens slowly, shaking the screen, until `awakeAt`.
    double stirAt = 0;
    double awakeAt = 0;
  };

  // The first two bosses' wake, in ticks.
  static constexpr Marks slow(Sound voice, double voiceAt) {
    return {.startDelay = 120,
            .groanAt = 65,
            .musicAt = 30,
            .voice = voice,
            .voiceAt = voiceAt,
            .stirAt = 60,
            .awakeAt = 30};
  }

  explicit Wake(const Marks& marks)
      : marks_(marks),
        startDelay_(marks.startDelay),
        groan_(marks.groanAt),
        music_(marks.musicAt),
        voice_(marks.voice ? std::optional(marks.voiceAt) : std::nullopt) {}

  // For a boss that is not asleep: plays what is due, opens the face and counts on. True while it
  // is still waking.
  bool step(Game& game, BossFace& face);
  // Plays what is due at this count and has not been played.
  void cue(Game& game);
  // Counts on, and is true, while it is still waking.
  bool countDown(const Game& game);

  bool over() const { return startDelay_ <= 0; }
  bool stirring() const { return startDelay_ < marks_.stirAt; }
  // Its eyes are open, and the face is the boss's own to animate.
  bool eyesOpen() const { return startDelay_ <= marks_.awakeAt; }

 private:
  Marks marks_;
  double startDelay_;
  Cue groan_, music_, voice_;
};

// The time after a strike.
class Hurt {
 public:
  static constexpr double hurtActionTime = 30;
  static constexpr double hurtLength = 45;
  enum class Event { none, consequence, over };

  Hurt() = default;
  // A hurt whose timer runs `pace` times as fast as the clock.
  explicit Hurt(double pace) : pace_(pace) {}

  void strike() { isHurt_ = true; }
  bool isHurt() const { return isHurt_; }
  double hurtTimer() const { return hurtTimer_; }

  // A `dying` boss's hurt is never over. Once it is, a boss recovers (`recover`), or dies.
  Event step(const Game& game, bool dying);
  void recover() { *this = Hurt(pace_); }

 private:
  double pace_ = 1;
  bool isHurt_ = false;
  double hurtTimer_ = 0;
  bool hurtActionDone_ = false;
};

}  // namespace talven
