#pragma once

#include <algorithm>

#include "session/session.h"

namespace talven {

// A session in a room that it enters anew once `prepare` has set the game up.
struct SceneSession : Session {
  SceneSession(const StartingPoint& start, const std::function<void(Game&)>& prepare,
               const HeadlessOptions& options = {})
      : Session(start, 1, options) {
    prepare(game());
    gotoRoom(game(), start.room);
    game().room = {};
    step();
  }
  explicit SceneSession(const StartingPoint& start, const HeadlessOptions& options = {})
      : Session(start, 1, options) {}

  // Two steps: down, and up.
  void tap(Vec2 pixel) {
    touch(0, pixel);
    step();
    lift(0);
    step();
  }

  // How many steps it takes until the condition holds; -1 if it never does.
  int stepsUntil(const std::function<bool()>& condition) {
    const auto before = game().stage.steps;
    return until(condition, 20000) ? static_cast<int>(game().stage.steps - before) : -1;
  }
  int stepsUntil(RoomId room) {
    return stepsUntil([&] { return roomId() == room; });
  }
  int stepsUntil(Sound sound) {
    const auto before = timesHeard(sound);
    return stepsUntil([&] { return timesHeard(sound) > before; });
  }

  std::ptrdiff_t timesHeard(Sound sound) { return std::ranges::count(headless().sounds, sound); }
  double musicGain() { return headless().mixer.gain(game().audio.audio); }
};

}  // namespace talven
