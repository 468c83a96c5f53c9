#pragma once

#include <cstdint>
#include <optional>

#include "platform/random.h"
#include "session/session.h"

namespace talven {

// How often a monkey reaches for the keys that cut play short: the chance in each step.
struct Temperament {
  double leaves = 0;   // pause, restart or escape
  double skips = 0;    // the developer key O
  double toggles = 0;  // the developer key I
};

// A player who uses every device at random. Pure noise would never leave the first planet, so its
// mood changes every few seconds, and in most moods it plays with some purpose.
class Monkey {
 public:
  Monkey(std::uint64_t seed, Temperament temperament) : random_(seed), temperament_(temperament) {}

  // Sets the input of the session's next step.
  void play(Session& session);

 private:
  enum class Mood { seeking, roaming, mashing, tapping, resting };
  enum class Device { arrows, letters, pad, stick, fingers };

  bool chance(double odds) { return random_.real(1) < odds; }
  void changeMood(Session& session);
  void meddle(Session& session);

  void seek(Session& session);
  void roam(Session& session);
  void mash(Session& session);
  void tap(Session& session);

  // Walks toward an angle, and acts on getting there. Returns whether it has.
  bool actAt(Session& session, double theta);
  // `way` is +1 toward greater angles, -1, or 0.
  void walk(Session& session, int way);
  void act(Session& session);
  Vec2 anyPixel(const Session& session);
  Vec2 anyButton(const Session& session);

  Random random_;
  Temperament temperament_;
  Mood mood_ = Mood::resting;
  Device device_ = Device::arrows;
  int moodSteps_ = 0;
  int gap_ = 0;  // the one that it makes for
  double roamTheta_ = 0;
};

}  // namespace talven
