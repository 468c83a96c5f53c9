/*
 * Plays whole levels to their ends and checks what is recorded, which room follows and what the
 * pause menu does. The helpers reach the goal by playing or by the driver's skip, then step and
 * draw until the expected room appears. Progress lives in the game rather than the level, so a
 * test can restart a level in the same driver and compare a second win with the first.
 */
#include <gmock/gmock.h>

#include "support/level_driver.h"
#include "support/texts_shown.h"

namespace talven {
namespace {

using testing::Contains;

// Plays a level whose gaps and children all wait at the bottom.
void descend(LevelDriver& play) {
  // There is no step limit here, so this suits only levels where digging and jumping at the bottom
  // does lead on to the next planet.
  while (!play.level().onGoal()) {
    play.step(60);
    play.walkTo(pi / 2);
    play.dig();
    play.jump();
  }
}

bool drawUntil(LevelDriver& play, RoomId room, int most) {
  return play.until(
      [&] {
        // The texts are thrown away; the call is here so that the screen is drawn at each check as
        // well as stepped.
        textsShown(play);
        return play.roomId() == room;
      },
      most);
}

TEST(Level, AWinIsRecordedAndSavedAndOnlyABetterTimeReplacesIt) {
  for (const CoreKind core : {LVLCLASSIC, LVLPARTNER, LVLDUETS, LVLINVERT}) {
    LevelDriver play{core, noSpikes};
    const int number = storyNumber(core);
    descend(play);
    const double time = play.game().run.lvlTime;
    ASSERT_TRUE(drawUntil(play, rmWinLevel, 400));
    EXPECT_TRUE(play.game().run.firstComplete);

    play.restart(atLevel(number, 1));
    play.game().DEBUG = true;
    play.skipTo(play.level().WINSCORE());
    // Set after the skip, so that the second win looks slower and has a death. Neither may spoil
    // the first record. Replacing the whole struct also puts its other fields back to their
    // defaults.
    play.game().run = {.lvlTime = time + 1, .lvlDeaths = 1};
    ASSERT_TRUE(drawUntil(play, rmWinLevel, 400));
    const Progress& progress = play.game().progress;
    EXPECT_FALSE(play.game().run.firstComplete);
    EXPECT_EQ(progress.topLevel[number], 1);
    EXPECT_EQ(progress.lvlTimeBest[number][1], time);
    EXPECT_TRUE(progress.lvlZeroDeaths[number][1]);
  }
}

TEST(Level, TheColourCoreEndsInItsCutsceneOutsideASpeedRun) {
  for (const bool speedRun : {false, true}) {
    LevelDriver play{4, 10, {.cheat = true}};
    play.game().speedRun.speedRun = speedRun;
    play.skipTo(16);
    EXPECT_TRUE(drawUntil(play, speedRun ? rmWinLevel : rmCutscene, 400));
    EXPECT_EQ(play.game().progress.lvlTimeBest[4][10], 0) << "a developer key was used";
    // The speed run keeps its own time even though the best time above stays unset.
    EXPECT_EQ(play.game().speedRun.speedTime[4][10].has_value(), speedRun);
  }
}

TEST(Level, TheTutorialCannotBePausedAndEndsInTheTitles) {
  LevelDriver play{0, 0};
  play.tap(Key::p);
  EXPECT_FALSE(play.game().gamePaused);
  play.skipTo(1);
  EXPECT_THAT(textsShown(play), Contains("music and sound design"));
  play.skipTo(5);
  ASSERT_TRUE(play.until([&] { return !play.character(); }, 400));
  // These counts chain: each one starts where the one before stopped, so their order matters.
  EXPECT_EQ(play.stepsUntil([&] { return play.heard(sndTitle); }), 288);
  EXPECT_EQ(play.stepsUntil([&] { return play.heard(sndWorldTitle); }), 362);
  EXPECT_TRUE(drawUntil(play, rmWinLevel, 210));
  EXPECT_TRUE(play.game().progress.begun);
}

TEST(Level, ThePauseHoldsEverythingAndItsMenuActs) {
  LevelDriver play{0, 3};
  const auto click = [&](Vec2 at) {
    play.touch(0, at);
    play.step();
    // Press and release fall in separate steps, so a click takes two.
    play.lift(0);
    play.step();
  };
  const Vec2 corner{1086, 50};
  const TouchSpots spots = touchSpots(play.game());
  // These 58 steps and the two of the click make 60, which the pause screen shows as one second.
  play.step(58);
  click(corner);
  const double orbit = play.level().planets[play.planet().child].t;
  play.step(30);
  EXPECT_EQ(play.level().planets[play.planet().child].t, orbit);
  EXPECT_THAT(textsShown(play), testing::IsSupersetOf({"Game Paused (1.3)", "time 00:01.00"}));

  // The menu reuses the touch spots of play: 2 resumes, 1 restarts and 0 goes home.
  click(spots[2]);
  play.step();
  EXPECT_FALSE(play.game().gamePaused);

  play.tap(Key::escape);
  click(spots[1]);
  EXPECT_FALSE(play.game().gamePaused);
  EXPECT_EQ(play.game().run.lvlTime, 0);
  // A restart clears the time but lets the song play on.
  EXPECT_GT(play.game().audio.songPosition, 1);

  play.tap(Key::p);
  click(spots[0]);
  EXPECT_EQ(play.roomId(), rmHome);
}

TEST(Level, ASpeedRunAllowsNoRestart) {
  LevelDriver play{0, 3};
  play.game().speedRun.speedRun = true;
  play.step(9);
  play.tap(Key::r);
  // Ten steps at half a unit each; a restart would have left 0.
  EXPECT_EQ(play.game().run.lvlTime, 5);
}

TEST(Level, ACopyPlaysOnWithoutTouchingTheFirst) {
  LevelDriver play{LVLDUETS, noSpikes};
  Game copy = play.game();
  play.dig();
  play.jump();
  ASSERT_EQ(play.planet().row, 1);
  const double r = play.planet().r;
  // The driver steps its own game, so the copy is stepped by hand.
  for (int i = 0; i < 100; ++i) copy.room->step(copy);
  EXPECT_EQ(copy.room->character()->row, 0);
  EXPECT_EQ(play.planet().r, r);
}

TEST(ReverseLevel, NineCatchesWinTheGame) {
  LevelDriver play{4, 11};
  ASSERT_EQ(play.game().core, LVLREVERSE);
  while (!play.level().finale->allCaught()) {
    play.step(20);
    play.dig();
    play.hold(Key::left);
    // On this level, running into the planet's spike clears it instead of killing, and the round
    // can end with a jump.
    ASSERT_TRUE(play.until([&] { return play.planet().spikes.empty(); }, 200));
    play.release(Key::left);
    play.step(40);
    play.jump();
  }
  ASSERT_TRUE(drawUntil(play, rmFinalScene, 241));
  EXPECT_TRUE(play.game().progress.won);
  EXPECT_EQ(play.game().progress.topLevel[4], 11);
}

TEST(ReverseLevel, TheRedDiscStartsItAgain) {
  LevelDriver play{4, 11};
  ASSERT_TRUE(play.until([&] { return play.dying(); }, 500));
  // The disc has grown to about 106 when it reaches the character. It then shrinks to nothing, and
  // no death is counted.
  EXPECT_NEAR(play.level().finale->finalR(), 170 - 64, 1);
  play.step(47);
  EXPECT_EQ(play.level().finale->finalR(), 0);
  EXPECT_EQ(play.game().run.lvlDeaths, 0);
}

TEST(ReverseLevel, ACharacterAtTheCentreShakesTheViewByAFiniteAmount) {
  LevelDriver play{4, 11};
  // At the centre there is no direction outward, and dividing by the radius would give an infinite
  // or undefined position.
  play.player().r = 0;
  play.game().DEBUG = true;
  play.step();
  EXPECT_TRUE(std::isfinite(play.game().stage.view.pos.x));
}

}  // namespace
}  // namespace talven
