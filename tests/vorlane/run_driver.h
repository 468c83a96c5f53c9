#pragma once

#include <algorithm>

#include "session/session.h"
#include "vorlane/vorl_game.h"

namespace talven {

// A run, and a player who makes for the gap, digs and jumps with no regard for spikes.
struct RunDriver : Session {
  using Session::Session;

  const objVorlGame& run() { return room<objVorlGame>(); }
  const DeathScreen& deathScreen() { return run().death().value().screen(); }
  int row() { return run().planet().row; }
  bool heard(Sound sound) { return std::ranges::count(headless().sounds, sound) > 0; }

  void playOneStep() {
    const objVorlPlayer& player = run().player();
    const double turn = shorterTurn(player.theta, goal());
    const bool there = std::abs(turn) < 0.15;
    (!there && turn > 0 ? hold(Key::left) : release(Key::left));
    (!there && turn < 0 ? hold(Key::right) : release(Key::right));
    if (there && !player.playerAnyDigging() && player.r == run().planet().r) press(Key::space);
    step();
    release(Key::left);
    release(Key::right);
  }

  // Invincible on the way. Returns whether it has landed there.
  bool playTo(int target) {
    game().DEBUG = true;
    for (int i = 0; i < 1000 * target && row() < target; ++i) playOneStep();
    game().DEBUG = false;
    return row() == target;
  }

  // By the developer key, a landing every `pace` steps.
  void skipTo(int target, int pace = 1) {
    while (row() < target) {
      press(Key::o);
      step(pace + 1);
    }
  }

  // Waits for a spike or the screen's edge.
  bool waitForDeath() {
    return until([&] { return run().death().has_value(); }, 3000);
  }
  bool waitFor(DeathTally::Phase phase) {
    return until([&] { return deathScreen().tally().phase() == phase; }, 3000);
  }

  void tap(Vec2 at) {
    touch(0, at);
    step();
    lift(0);
    step();
  }

 private:
  // Where the first character has to stand for the next dig or jump.
  double goal() {
    const objVorlPlayer& player = run().player();
    const DigGaps& gaps = run().planet().gaps;
    if (player.playerAllFlipped()) return run().chain().children()[0].t;
    const int g = gaps[0].invertTarget == 0 ? 1 : 0;
    return gaps.centreOf(g) - (player.chars[0].charFlipped ? pi : 0);
  }
};

}  // namespace talven
