/*
 * Feeds keys, stick and touches to the simulated devices and checks the counters, overlay and
 * buttons that come of them. The fixture's step() does one step of input: it polls the devices,
 * reads the keys into counters and lets the touch overlay add to those same counters.
 */
#include "foundation/controls.h"

#include <gmock/gmock.h>

#include "foundation/button.h"
#include "foundation/options.h"
#include "foundation/touch_controls.h"
#include "support/bare_game.h"

namespace talven {
namespace {

struct Controls : testing::Test, BareGame {
  TouchOverlay overlay;

  InputCounters step() {
    poll();
    InputCounters counters = readKeys(game);
    overlay.touchControls(game, counters);
    return counters;
  }
};

TEST_F(Controls, OnlySpaceEnterAndThePadActWhilePaused) {
  for (const auto& [key, whilePaused] :
       {std::pair{Key::space, true}, {Key::enter, true}, {Key::padFace1, true}, {Key::w, false}}) {
    // Keys stay down from one round to the next. When w is tried, space, enter and the pad button
    // are still held, yet the paused game must ignore them because they are not newly pressed.
    devices.setKey(key, true);
    poll();
    game.gamePaused = false;
    EXPECT_TRUE(checkActionPressed(game));
    game.gamePaused = true;
    EXPECT_EQ(checkActionPressed(game), whilePaused);
  }
}

TEST_F(Controls, TheStickGivesItsTiltAndAKeyFullStrength) {
  devices.setStick({-0.5, 0});
  EXPECT_EQ(step().numDown, 0.5);
  // The stick is still tilted, and the sum must not go beyond 1.
  devices.setKey(Key::a, true);
  EXPECT_EQ(step().numDown, 1);
}

TEST_F(Controls, EverySchemeTurnsTouchesIntoCounts) {
  const struct {
    std::vector<Vec2> touches;
    std::string threeButtons, diagonal, twoButtons;  // Left, Right, Action
  } cases[] = {{{{100, 540}}, "L", "L", "L"},
               {{{190, 600}}, "L", "R", "L"},
               {{{210, 540}}, "", "R", "L"},
               {{{500, 500}}, "R", "R", "L"},
               {{{568, 320}}, "A", "A", "R"},
               {{{900, 319}}, "", "", "R"},
               {{{60, 400}, {900, 500}}, "LA", "LA", "LRA"}};
  // setOption moves on to the next scheme after each round, so after NUMCONTROLOPTIONS rounds the
  // setting is back where it began.
  for (int i = 0; i < NUMCONTROLOPTIONS; ++i, setOption(game, OPTIONCONTROLS)) {
    const ControlSchemeKind scheme = game.settings.controlScheme;
    for (const auto& c : cases) {
      // Lifts the touches of the case before.
      devices = {};
      for (std::size_t p = 0; p < c.touches.size(); ++p) touch(p + 2, c.touches[p]);
      const InputCounters n = step();
      // A string of `true` copies of a letter is that letter and of `false` copies is empty, so
      // two touches that give all three counts read "LRA".
      const std::string seen = std::string(n.numDown > 0, 'L') + std::string(n.numUp > 0, 'R') +
                               std::string(n.numRight > 0, 'A');
      EXPECT_EQ(seen, isDouble(scheme)     ? c.twoButtons
                      : isDiagonal(scheme) ? c.diagonal
                                           : c.threeButtons)
          << "scheme " << i << " at x " << c.touches[0].x;
    }
  }
  EXPECT_EQ(game.settings.controlScheme, CONTROLNORMAL);
}

TEST_F(Controls, TheHomeActsOnlyOnTheBottomStrip) {
  game.stage.room = rmHome;
  touch(0, {900, 490});
  EXPECT_EQ(step().numRight, 0);
  touch(1, {900, 491});
  EXPECT_EQ(step().numRight, 1);
  // The finger is still down, but a touch counts only on the step it begins.
  EXPECT_EQ(step().numRight, 0);
}

TEST_F(Controls, TheOverlayDimsInUseAndReturnsTwoSecondsLater) {
  touch(0, {100, 540});
  for (int i = 0; i < 30; ++i) step();
  devices.releaseAll();
  // At 60 steps a second the two seconds are 120 steps: after 118 the overlay is still dim, and 20
  // more bring it back in full.
  for (int i = 0; i < 118; ++i) step();
  EXPECT_EQ(overlay.touchAlpha, 0.2);
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(overlay.touchAlpha, 1);
}

TEST_F(Controls, AButtonActsWhereTheFingerLifts) {
  Button button{.pos = {300, 300}};
  const auto drag = [&](Vec2 from, Vec2 to) {
    int taken = 0;
    // Three polls: finger down at `from`, moved to `to`, then lifted, which the empty optional
    // stands for. The result is how many of them the button took as a press.
    for (const std::optional<Vec2> at : {std::optional(from), {to}, {}}) {
      at ? touch(3, *at) : devices.releaseAll();
      poll();
      button.updateHover(game);
      taken += button.take(game);
    }
    return taken;
  };
  // The button reaches 75 to each side and its edge counts: 375 is on it, 376 is off. Where the
  // finger came down does not matter, as the last drag shows.
  EXPECT_EQ(drag({300, 300}, {375, 225}), 1);
  EXPECT_THAT(headless.sounds, testing::ElementsAre(sndHover, sndButton));
  EXPECT_EQ(drag({300, 300}, {376, 300}), 0);
  EXPECT_EQ(drag({0, 0}, {300, 300}), 1);
}

}  // namespace
}  // namespace talven
