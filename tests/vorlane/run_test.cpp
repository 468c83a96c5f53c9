/*
 * Plays whole runs without a window and checks what a player would see, hear and keep: landings,
 * music, colours, deaths and the pause menu. Each test starts its own RunDriver, brings it to some
 * row and then compares the game state, the sounds or a drawn frame after an exact number of
 * steps. playTo is invincible only on the way, so a run can die once it returns, while skipTo
 * leaves DEBUG as it finds it. Steps count: one more or fewer shifts the moment that a check looks
 * at.
 */
#include <gmock/gmock.h>

#include "foundation/touch_controls.h"
#include "platform/headless/checking_canvas.h"
#include "vorlane/run_driver.h"

namespace talven {
namespace {

bool isUltra(Sound track) { return nameOf(track).starts_with("sndVorlMusicUltra"); }

// Which of the slots of the characters' planet still hold a spike.
std::vector<bool> activeSpikes(RunDriver& run) {
  std::vector<bool> active;
  for (const VorlSpike& spike : run.run().planet().spikes) active.push_back(spike.spikeActive);
  return active;
}

// Counts what is drawn on the two bars of the pause button.
struct PauseBarCanvas final : CheckingCanvas {
  explicit PauseBarCanvas(Vec2 button) : button(button) {}

  // Passes the polygon on first, so that the checks of the base class still apply to what is
  // counted here.
  void polygon(std::span<const Vec2> corners, Paint paint) override {
    CheckingCanvas::polygon(corners, paint);
    Vec2 centre{};
    // Sums each corner's share, which makes the centre the mean of the corners.
    for (const Vec2 corner : corners)
      centre += corner * (1.0 / static_cast<double>(corners.size()));
    // A bar is centred 8 to the left or right of the button, at its height: for a button at x =
    // 100 that is 92 or 108.
    if (corners.size() == 4 && std::abs(std::abs(centre.x - button.x) - 8) < 1e-9 &&
        std::abs(centre.y - button.y) < 1e-9) {
      ++bars;
    }
  }

  Vec2 button;
  int bars = 0;
};

// Draws a single frame on a fresh canvas, so the count is never carried over from an earlier call.
int pauseBarsDrawn(RunDriver& run) {
  const ScreenModel& screen = run.game().screen;
  PauseBarCanvas canvas({screen.rw - 50 - screen.vx, 50 + screen.vy});
  run.draw(canvas);
  return canvas.bars;
}

TEST(Run, TheStartPlanetPopsUpAndWaitsForTheFirstLanding) {
  RunDriver run{atRun(0)};
  // The landing comes on exactly the 17th step and the highlight on the 18th, so neither may be
  // heard a step early.
  run.step(16);
  EXPECT_FALSE(run.heard(sndLand));
  run.step();
  EXPECT_TRUE(run.heard(sndLand));
  EXPECT_FALSE(run.heard(sndHighlight));
  run.step();
  EXPECT_TRUE(run.heard(sndHighlight));
  // However long the player waits, the start planet does not grow and no music plays until row 1
  // is reached.
  run.step(600);
  EXPECT_EQ(run.character()->planetR, 168);
  EXPECT_FALSE(run.game().audio.currentSong);

  ASSERT_TRUE(run.playTo(1));
  EXPECT_TRUE(run.game().audio.currentSong);
}

TEST(Run, EveryCorePlaysThroughItsSpeedUpToFasterMusicAndCyclingColours) {
  for (int core = 0; core < NUMCORES; ++core) {
    SCOPED_TRACE(core);
    const bool plus = core >= 3;
    RunDriver run{atRun(core)};
    Game& game = run.game();
    game.vorlProgress.colorLvl = 10;
    ASSERT_TRUE(run.playTo(24));
    const Sound track = game.audio.currentSong.value();
    const Voice voice = game.audio.audio;
    // Unannounced: the landing on row 25 takes the volume up all the same.
    run.headless().host.setVolumes(0.25, 1);
    const double speed = run.run().planet().spikeSpeed;
    // The speed-up multiplies by 1.2, and pi / 96 * 1.2 is pi / 80. A plain core therefore reaches
    // after row 25 the speed that a plus core has before it.
    EXPECT_DOUBLE_EQ(speed, plus ? pi / 80 : pi / 96);
    EXPECT_EQ(isUltra(track), plus);
    EXPECT_EQ(game.palette.shade1 != colorScheme(0).shade1, plus);

    ASSERT_TRUE(run.playTo(25));
    EXPECT_DOUBLE_EQ(run.run().planet().spikeSpeed, speed * 1.2);
    EXPECT_TRUE(isUltra(*game.audio.currentSong));
    // The faster track must be the counterpart of the one before, which the last character of its
    // name tells.
    EXPECT_EQ(nameOf(*game.audio.currentSong).back(), nameOf(track).back());
    // A plus core already plays an ultra track, so its voice carries on. The other cores change
    // track and get a new voice.
    EXPECT_EQ(game.audio.audio == voice, plus);
    EXPECT_EQ(game.platform->mixer.gain(game.audio.audio), 0.25);

    ASSERT_TRUE(run.playTo(29));
    EXPECT_NE(game.palette.shade1, colorScheme(0).shade1);
    ASSERT_TRUE(run.waitForDeath());
    EXPECT_EQ(game.palette.shade1, colorScheme(0).shade1);
  }
}

TEST(Run, TheTutorialHasFiveEmptyRowsStartsOnTheThirdAndCannotBePaused) {
  RunDriver run{StartingPoint{.room = rmVorlIntro, .begun = false}};
  // Space moves the intro along. Each press gets up to 60 steps to reach the game, and the 100
  // tries keep a stuck intro from looping forever.
  for (int i = 0; i < 100 && !run.until(rmVorlGame, 60); ++i) run.press(Key::space);
  for (int row = 1; row <= 6; ++row) {
    ASSERT_TRUE(run.playTo(row));
    // Spikes first appear on row 6, but the game and its music start on row 3, so rows 3 to 5 are
    // played for real without a spike.
    EXPECT_EQ(run.run().planet().spikes.empty(), row <= 5);
    EXPECT_EQ(run.run().chain().gameStarted(), row >= 3);
    EXPECT_EQ(run.game().audio.currentSong.has_value(), row >= 3);
    run.press(Key::p);
    run.step();
    EXPECT_FALSE(run.game().gamePaused);
  }
  ASSERT_TRUE(run.waitForDeath());
  ASSERT_TRUE(run.waitFor(DeathTally::Phase::done));
  // Entering the game room directly gives a run without the tutorial, even with begun set to
  // false.
  run.restart(StartingPoint{.room = rmVorlGame, .begun = false});
  EXPECT_FALSE(run.run().chain().tutOn());
}

// Row 1 of the first core has no spike that the edge could be mistaken for.
TEST(Run, APlanetThatOutgrowsTheScreenEndsTheRun) {
  RunDriver run{atRun(0)};
  ASSERT_TRUE(run.playTo(1));
  const double start = run.game().run.lvlTime;
  ASSERT_TRUE(run.waitForDeath());
  // The clock counts 30 ticks to the second and half a tick per step, so 8.6 seconds are 258 ticks
  // or 516 steps.
  EXPECT_NEAR((run.game().run.lvlTime - start) / 30, 8.6, 0.5);
  // No spike in the hit means that the edge of the screen ended the run.
  EXPECT_FALSE(run.run().death()->hit().spike);
  // A death on row 1 scores nothing, while one on row 2 scores 2.
  EXPECT_EQ(run.deathScreen().lvlScore(), 0);
  CheckingCanvas canvas;
  for (int i = 0; i < 100; ++i) {
    run.draw(canvas);
    run.step();
  }
  EXPECT_TRUE(run.heard(sndCrash));
}

TEST(Run, TheEdgeTakesThePlanetsFirstSpikeWithIt) {
  RunDriver run{atRun(0)};
  run.skipTo(2);
  ASSERT_TRUE(run.waitForDeath());
  ASSERT_FALSE(run.run().death()->hit().spike);
  ASSERT_EQ(activeSpikes(run), (std::vector{true, true}));
  // The hit names no spike, yet slot 0 is emptied within these steps and slot 1 keeps its spike.
  run.step(100);
  EXPECT_EQ(activeSpikes(run), (std::vector{false, true}));
}

TEST(Run, ASpikeStrikesOnItsOwnSideAndVanishesWithTheFlash) {
  RunDriver run{atRun(0)};
  ASSERT_TRUE(run.playTo(2));
  // The characters have just landed and are still outside, where 150 steps of walking must not
  // meet a spike.
  run.hold(Key::left);
  run.step(150);
  ASSERT_FALSE(run.run().death());
  while (!run.run().player().playerAllFlipped()) run.playOneStep();
  // playOneStep lets go of both arrow keys at its end, so left has to be pressed again for the
  // walk inside.
  run.hold(Key::left);
  ASSERT_TRUE(run.waitForDeath());
  EXPECT_TRUE(run.run().death()->hit().spike);
  EXPECT_EQ(run.deathScreen().lvlScore(), 2);
  run.release(Key::left);
  // The spike that struck stays for 14 more steps and goes on the 15th.
  run.step(14);
  EXPECT_EQ(activeSpikes(run), (std::vector{true, true}));
  run.step();
  // The other spike keeps its slot.
  std::vector<bool> expected{true, true};
  expected.at(*run.run().death()->hit().spike) = false;
  EXPECT_EQ(activeSpikes(run), expected);
}

TEST(Run, ThePauseButtonIsDrawnUntilTheDeathCircleCoversIt) {
  RunDriver run{atRun(0)};
  EXPECT_EQ(pauseBarsDrawn(run), 4);
  ASSERT_TRUE(run.playTo(1));
  ASSERT_TRUE(run.waitForDeath());
  run.step(15 + 10);
  EXPECT_EQ(pauseBarsDrawn(run), 4);
  // The button can still be seen 25 steps after the death, but pausing is already refused.
  run.press(Key::p);
  run.step();
  EXPECT_FALSE(run.game().gamePaused);
}

TEST(Run, ALandingBeforeTheTwinsHaveMetLeavesNoTwinBehind) {
  RunDriver run{atRun(1)};
  run.game().DEBUG = true;
  run.step(30);
  CheckingCanvas canvas;
  // With the default pace a landing follows every two steps, which leaves the twins no time to
  // meet.
  for (int row = 1; row <= 4; ++row) {
    run.skipTo(row);
    run.draw(canvas);
  }
  run.step(60);
  run.draw(canvas);
  // A twin left behind would raise this count above 7.
  EXPECT_EQ(run.run().chain().size(), 5 + 2);
}

TEST(Run, TheChainIsNoLongerAtRow2000) {
  RunDriver run{atRun(1)};
  run.game().DEBUG = true;
  // At this pace each landing gets 11 steps, so the second skip runs for 1980 * 11 = 21780 steps
  // in which old planets have to go.
  run.skipTo(20, 10);
  const std::size_t early = run.run().chain().size();
  run.skipTo(2000, 10);
  EXPECT_LE(run.run().chain().size(), early + 1);
}

TEST(Run, ACopyPlaysOnByItself) {
  RunDriver run{atRun(4)};
  ASSERT_TRUE(run.playTo(3));
  // Taken in mid-run. The original then moves on 200 steps, and the copy must still be on row 3
  // when it has its turn.
  App copy = run.app();
  run.step(200);
  EXPECT_EQ(copy.game().room->character()->row, 3);
  // No key is held in either run, so the same 200 steps have to end at the same position, which
  // they would not if the two shared state.
  for (int i = 0; i < 200; ++i) copy.step({});
  EXPECT_EQ(copy.game().room.as<objVorlGame>()->player().pos, run.run().player().pos);
}

TEST(RunPause, StopsTheRunAndItsButtonsAreGoneAfterResuming) {
  RunDriver run{atRun(0)};
  const TouchSpots spots = touchSpots(run.game());
  ASSERT_TRUE(run.playTo(1));
  for (const bool byButton : {false, true}) {
    run.press(Key::escape);
    run.step();
    const CharacterState paused = *run.character();
    const double time = run.game().run.lvlTime;
    run.step(30);
    EXPECT_EQ(run.character()->planetR, paused.planetR);
    EXPECT_EQ(run.game().run.lvlTime, time);

    byButton ? run.tap(spots[2]) : run.press(Key::p);
    run.step();
    // In the pause menu this spot leads home. Staying in the room shows that it no longer acts
    // once the run has resumed.
    run.tap(spots[0]);
    EXPECT_FALSE(run.game().gamePaused);
    EXPECT_EQ(run.roomId(), rmVorlGame);
    EXPECT_GT(run.character()->planetR, paused.planetR);
  }
}

// The menu is taken down in one step; the next ends the pause, and the field moves in it, but the
// clock has already stood still for that step.
TEST(RunPause, TheClockRunsAgainFromTheStepAfterThePauseEnds) {
  RunDriver run{atRun(0)};
  ASSERT_TRUE(run.playTo(1));
  run.press(Key::p);
  run.step(10);
  const double time = run.game().run.lvlTime;
  const double planetR = run.character()->planetR;
  run.press(Key::p);
  run.step();
  EXPECT_TRUE(run.game().gamePaused);
  run.step();
  EXPECT_FALSE(run.game().gamePaused);
  EXPECT_EQ(run.game().run.lvlTime, time);
  EXPECT_GT(run.character()->planetR, planetR);
  run.step();
  EXPECT_EQ(run.game().run.lvlTime, time + 0.5);
}

TEST(RunPause, SilencesTheRumbleOfAStrainingPlanet) {
  RunDriver run{atRun(0)};
  run.volume(0, 1);
  ASSERT_TRUE(run.playTo(1));
  ASSERT_TRUE(run.until([&] { return run.run().chain().strain(run.game()) > 0.5; }, 600));
  float peak = 0;
  // Each mix overwrites the peak instead of adding to a maximum, so the last check hears only the
  // latest mix, after 180 steps in which the rumble may fade.
  run.listener = [&](std::span<const float> mix) { peak = std::ranges::max(mix); };
  run.step();
  EXPECT_GT(peak, 0);
  run.press(Key::p);
  run.step(180);
  EXPECT_EQ(peak, 0);
}

TEST(RunPause, LeavingRecordsNothingAndPutsTheChosenColoursBack) {
  // Button 0 leads home and button 1 back into the game room. Either way the run is given up.
  for (const int button : {0, 1}) {
    RunDriver run{atRun(3)};
    Game& game = run.game();
    game.vorlProgress.colorLvl = 10;
    ASSERT_TRUE(run.playTo(5));
    ASSERT_NE(game.palette.shade1, colorScheme(0).shade1);
    run.press(Key::p);
    run.step();
    run.tap(touchSpots(game)[button]);
    EXPECT_EQ(run.roomId(), button == 0 ? rmVorlHome : rmVorlGame);
    EXPECT_EQ(game.palette.shade1, colorScheme(0).shade1);
    // Booking row 5 on this plus core would have added 10 circles.
    EXPECT_EQ(game.vorlProgress.circles, 0);
  }
}

}  // namespace
}  // namespace talven
