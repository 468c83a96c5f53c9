#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>

#include "app/app.h"
#include "platform/headless/headless.h"
#include "platform/input.h"

namespace talven {

// A level of the story; level 0 is the tutorial, as a new player meets it.
constexpr StartingPoint atLevel(int core, int level) {
  return {.room = rmGame, .core = core, .level = level, .begun = level != 0};
}
// A run of the vorlane mode.
constexpr StartingPoint atRun(int core) { return {.room = rmVorlGame, .core = core, .level = 1}; }
constexpr StartingPoint atRoom(RoomId room, int core = 0, int level = 0) {
  return {.room = room, .core = core, .level = level};
}
inline constexpr std::optional<StartingPoint> atLaunch;

// The real game on the headless platform, stepped by hand:
//
//   Session session{atLevel(0, 1)};
//   session.hold(Key::left);
//   session.step(30);
class Session {
 public:
  // Runs Create events only: the first `step` is the room's first step.
  explicit Session(const std::optional<StartingPoint>& start = atLaunch, std::uint64_t seed = 1,
                   const HeadlessOptions& options = {});

  // Ends the program and starts it again on the same save directory.
  void restart(const std::optional<StartingPoint>& start = atLaunch);

  // Input, seen by the next step.
  void hold(Key key) { input_.setKey(key, true); }
  void release(Key key) { input_.setKey(key, false); }
  // Down for that step only.
  void press(Key key);
  void stick(Vec2 tilt) { input_.setStick(tilt); }
  void touch(std::size_t pointer, Vec2 pixel);
  void lift(std::size_t pointer) { input_.setPointer(pointer, false); }
  // The host changes its volumes and tells the game.
  void volume(double music, double fx);

  // Stops early if the game ends the program.
  void step(int count = 1);
  // Steps until the condition holds, at most `most` times. Returns whether it holds.
  bool until(const std::function<bool()>& condition, int most);
  bool until(RoomId room, int most);
  bool ended() const { return headless_.window.hasQuit; }

  void draw(Canvas& canvas) const { app_.draw(canvas); }
  // While set, is handed each step's mix as interleaved frames.
  std::function<void(std::span<const float>)> listener;

  Headless& headless() { return headless_; }
  App& app() { return app_; }
  Game& game() { return app_.game(); }
  const Game& game() const { return app_.game(); }
  RoomId roomId() const { return game().stage.room; }
  // The player's character, in the rooms that have one.
  std::optional<CharacterState> character() const;

  // The room's controller. Throws std::logic_error when it is not a `Controller`.
  template <class Controller>
  Controller& room() {
    if (auto* controller = game().room.as<Controller>()) return *controller;
    throw std::logic_error("Wrong controller asked of " + std::string{nameOf(roomId())});
  }

 private:
  App launch(const std::optional<StartingPoint>& start);
  void playOneStepOfSound();

  std::uint64_t seed_;
  Headless headless_;
  InputTracker input_;
  App app_;
};

}  // namespace talven
