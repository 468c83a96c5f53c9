/*
 * Checks how the progress of the Vorlane mode is written, read back, repaired and reset, with
 * files that live in memory. A test puts text or progress in place, relaunches the session and
 * looks at what the new launch made of it. The files outlast a relaunch, which is what makes it a
 * test of saving.
 */
#include "foundation/saves.h"

#include <gmock/gmock.h>

#include "platform/base64.h"
#include "session/session.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct VorlSaves : testing::Test {
  void relaunch() { session.restart(StartingPoint{.room = rmVorlStart, .begun = false}); }
  // The save is an INI text wrapped in Base64. It has to be in place before the relaunch, which is
  // when it is read.
  void launchWith(const std::string& keys) {
    files["game_vorl.sav"] = base64Encode("[data]\n" + keys);
    relaunch();
  }
  // Each call makes a new RunScore, so two calls book two runs.
  void record(int lvlScore) {
    RunScore score{lvlScore};
    vorlRecordData(game, score);
  }

  // Declared first because the references below are bound into it, and members are initialised in
  // order of declaration. They are used across restarts too, so a restart must keep the same Game.
  Session session{atRoom(rmVorlStart)};
  Game& game = session.game();
  VorlProgress& progress = game.vorlProgress;
  MemoryStorage::Files& files = session.headless().memory.files;
};

TEST_F(VorlSaves, EverythingSurvivesARestartAndTheSchemeIsApplied) {
  const VorlProgress saved{.circles = 700,
                           .prevScore = {1, 2, 3, 4, 5, 6},
                           .bestScore = {30, 29, 28, 27, 26, 7},
                           .colorLvl = 15,
                           .currentColorScheme = 6,
                           .lastPlayed = 4,
                           .begun = true,
                           .unlockAll = true,
                           .topLevel = {11, 3},
                           .won = true,
                           .bestTime = 1234.5};
  progress = saved;
  vorlSaveData(game);
  session.restart();
  EXPECT_EQ(session.roomId(), rmVorlIntro);
  EXPECT_EQ(progress, saved);
  // This shade belongs to scheme 6, so the launch has applied the saved scheme and not merely
  // loaded its number.
  EXPECT_EQ(game.palette.shade1, (Color{0, 102, 255}));
  EXPECT_TRUE(game.palette.colorSchemeLine);
  EXPECT_EQ(game.stage.background, white);
  EXPECT_FALSE(files.contains("save_vorl.ini"));
}

TEST_F(VorlSaves, ValuesThatMakeNoSenseTakeTheirDefaults) {
  // One kind of nonsense per key: a core beyond the last, negative numbers, a word, a number too
  // large for a score and a scheme past the end.
  launchWith("lastPlayed=9\ncircles=-5\nbestScore1=many\nprevScore2=1e300\ncolor=72\ncolorLvl=-3");
  EXPECT_EQ(progress, VorlProgress{});
  // Too high a level is cut to 71, whereas the same 1e300 in prevScore2 above fell back to its
  // default.
  launchWith("colorLvl=1e300");
  EXPECT_EQ(progress.colorLvl, 71);
}

TEST_F(VorlSaves, ADamagedFileIsKeptAsBadAndAResetOneAsBak) {
  files["game_vorl.sav"] = "not a save";
  relaunch();
  EXPECT_EQ(progress, VorlProgress{});
  EXPECT_EQ(files["game_vorl.sav.bad"], "not a save");

  launchWith("circles=500\ncolor=3\ncolorLvl=12");
  const std::string before = files["game_vorl.sav"];
  // A second place that holds progress. The launch after the reset must not bring it back from
  // here either.
  files["save_vorl.ini"] = "[data]\ncolor=5\ncolorLvl=40\n";
  vorlResetData(game);
  EXPECT_EQ(progress, VorlProgress{});
  EXPECT_EQ(files["game_vorl.sav.bak"], before);
  relaunch();
  EXPECT_EQ(progress, VorlProgress{});
}

TEST_F(VorlSaves, AFailedWriteLeavesTheOldProgress) {
  launchWith("circles=500");
  // Only writes fail, and they still do during the relaunch, which can read the old file. A
  // successful write would have left 510 circles.
  session.headless().memory.fails = [](auto verb, auto) { return verb == "write"; };
  record(10);
  relaunch();
  EXPECT_EQ(progress.circles, 500);
}

TEST_F(VorlSaves, ARunIsBookedOnceAndCountsDoubleOnAPlusCore) {
  launchWith("bestScore4=15\nprevScore4=15");
  game.selectCore(4);
  RunScore score{12};
  vorlRecordData(game, score);
  // The same RunScore again, which must add nothing: 12 rows count 24 circles on this core, and
  // booking twice would give 48.
  vorlRecordData(game, score);
  relaunch();
  EXPECT_EQ(progress.circles, 24);
  EXPECT_EQ(progress.prevScore[4], 12);
  EXPECT_EQ(progress.bestScore[4], 15);
  EXPECT_EQ(progress.colorLvl, 1);
}

TEST_F(VorlSaves, EachCompleteColourPlanetIsAnAchievement) {
  const auto& requests = session.headless().hostRequests;
  launchWith("circles=438");
  // 438 + 1 = 439 circles are one short of the first achievement, which the next run reaches with
  // 440.
  record(1);
  EXPECT_THAT(requests, Not(Contains(HasSubstr("ACH"))));
  record(1);
  EXPECT_THAT(requests, Contains("achievement ACH_UNLOCKC12"));

  launchWith("circles=8180");
  session.headless().hostRequests.clear();
  // A score of 0 adds no circles, yet booking it requests every achievement that the total has
  // reached, in rising order.
  record(0);
  EXPECT_THAT(requests, ElementsAre("achievement ACH_UNLOCKC12", "achievement ACH_UNLOCKC24",
                                    "achievement ACH_UNLOCKC36", "achievement ACH_UNLOCKC48",
                                    "achievement ACH_UNLOCKC60", "achievement ACH_UNLOCKCALL"));
}

TEST_F(VorlSaves, SwitchingModesLeavesNothingOfTheOtherBehind) {
  const auto enter = [&](RoomId start) {
    gotoRoom(game, start);
    session.step();
  };
  launchWith("color=7\ncircles=230\ncolorLvl=7");
  enter(rmStart);
  const Cast cast = game.cast;
  // Writes game.sav before the loop, so that the first round already has a story save to compare
  // with.
  saveData(game);
  for (int round = 0; round < 3; ++round) {
    // Each mode's file is noted before the other mode saves, and has to be the same text
    // afterwards.
    const std::string story = files["game.sav"];
    enter(rmVorlStart);
    EXPECT_EQ(game.palette.color1, colorScheme(7).color1);
    game.selectCore(1);
    EXPECT_EQ(game.core, LVLDUETS);
    record(3);
    EXPECT_EQ(files["game.sav"], story);

    const std::string vorlane = files["game_vorl.sav"];
    enter(rmStart);
    EXPECT_EQ(game.palette.colorRed2, Palette{}.colorRed2);
    EXPECT_EQ(game.cast, cast);
    saveData(game);
    EXPECT_EQ(files["game_vorl.sav"], vorlane);
  }
}

}  // namespace
}  // namespace talven
