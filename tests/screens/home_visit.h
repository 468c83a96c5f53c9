#pragma once

#include <gtest/gtest.h>

#include "foundation/touch_controls.h"
#include "platform/headless/checking_canvas.h"
#include "session/session.h"
#include "support/text_canvas.h"

namespace talven {

// A player on a home screen, who has nothing but a finger. Angles are degrees.
class HomeVisit : public Session {
 public:
  explicit HomeVisit(RoomId home, const HeadlessOptions& options = {})
      : Session(atRoom(home), 1, options) {
    settle();
  }

  CharacterState player() const { return character().value(); }
  bool heard(Sound sound) { return timesHeard(sound) > 0; }
  std::ptrdiff_t timesHeard(Sound sound) { return std::ranges::count(headless().sounds, sound); }

  std::string text() const {
    TextCanvas canvas;
    draw(canvas);
    return canvas.joined();
  }

  // Waits until everything has come to rest, and draws each step on the way.
  void settle() {
    CheckingCanvas canvas;
    for (int i = 0; i < 120; ++i) {
      step();
      draw(canvas);
    }
  }

  // Comes in again, to a home that knows what was done to the progress.
  void reenter() {
    gotoRoom(game(), roomId());
    settle();
  }

  // The shorter way round.
  void walkTo(double degrees) {
    const auto turn = [&] { return shorterTurn(player().theta, toRadians(degrees)); };
    const int way = sign(turn());
    const bool second = (way < 0) != isReversed(game().settings.controlScheme);
    touch(0, touchSpots(game())[second]);
    EXPECT_TRUE(until([&] { return turn() * way < 0.06; }, 300));
    lift(0);
    step(10);
  }

  // Forgets the sounds so far.
  void tapAction() {
    headless().sounds.clear();
    touch(1, touchSpots(game())[2]);
    lift(1);
    step();
  }

  void actAt(double degrees) {
    walkTo(degrees);
    tapAction();
    settle();
  }

  // Through an intro whose player has begun.
  void skipIntro() {
    settle();
    tapAction();
    step();
    tapAction();
    settle();
  }
};

}  // namespace talven
