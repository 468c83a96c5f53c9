#pragma once

#include <functional>

#include "play/level_controller.h"
#include "session/session.h"

namespace talven {

// Plays a level of the story by its keys.
class LevelDriver : public Session {
 public:
  LevelDriver(int core, int number, const HeadlessOptions& options = {})
      : Session(atLevel(core, number), 1, options) {}

  // A level of the core's rules whose rows are empty but for what `edit` puts in them. Its
  // checkpoint rows are 4 and 8, and every gap and child waits at the bottom.
  LevelDriver(CoreKind core, const std::function<void(RowTable&)>& edit)
      : LevelDriver(storyNumber(core), 1) {
    RowTable table{.WINSCORE = 12, .rows = std::vector<Row>(13)};
    edit(table);
    game().room = objGame(game(), table);
    step(settleSteps);
  }

  Level& level() { return room<objGame>().level(); }
  objPlayer& player() { return level().player; }
  objPlanet& planet() { return level().current(); }
  bool dying() { return level().death.running(); }
  int heard(Sound sound) { return static_cast<int>(std::ranges::count(headless().sounds, sound)); }

  void tap(Key key) {
    press(key);
    step();
  }
  // The number of steps until the condition holds; -1 if it does not within `most`.
  int stepsUntil(const std::function<bool()>& condition, int most = 1000) {
    const std::int64_t before = game().stage.steps;
    return until(condition, most) ? static_cast<int>(game().stage.steps - before) : -1;
  }

  // Walks the first character to an angle, and stops there or when it dies.
  void walkTo(double theta) {
    const Key key = shorterTurn(player().theta, theta) > 0 ? Key::left : Key::right;
    if (isWithin(player().theta, theta, nearEnough)) return;
    hold(key);
    until([&] { return dying() || isWithin(player().theta, theta, nearEnough); }, 1000);
    release(key);
    until([&] { return player().moveSpeed == 0; }, 10);
  }
  void dig() {
    step();  // a press in the step after another dig would be lost
    tap(Key::space);
    until([&] { return !player().playerAnyDigging() || level().bossDying(); }, 30);
  }
  // Jumps, and waits to be on the ground or dead.
  void jump() {
    tap(Key::space);
    until([&] { return dying() || !player().isAirborne(planet().r) || jumpEnded(); }, 100);
  }
  // Goes on by the developer key.
  void skipTo(int row) {
    while (planet().row < row) {
      tap(Key::o);
      step(planet().row < level().WINSCORE() ? settleSteps : 0);
    }
  }
  void kill() { hitPlayer(game(), level()); }
  bool awaitRespawn() {
    return until([&] { return !dying() && !player().playerAnyDigging(); }, 400);
  }

 private:
  static constexpr int settleSteps = 45;
  static constexpr double nearEnough = 0.1;

  bool jumpEnded() { return player().jumpSpeed == 0 && !player().playerAllFlipped(); }
};

inline void noSpikes(RowTable&) {}

}  // namespace talven
