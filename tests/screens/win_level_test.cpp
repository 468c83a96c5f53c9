/*
 * Puts a session straight into the win room and checks what it shows, which sounds it plays and
 * where its buttons lead. Most tests seed the finished run or the stored best time, step until the
 * animation has come far enough, then read the drawn texts, the heard sounds or the current room.
 * Taps go through the shared touch spots, indexed by the constants below. The orb test needs no
 * room and drives an OrbField by hand on a bare game.
 */
#include <gmock/gmock.h>

#include "foundation/touch_controls.h"
#include "screens/scene_session.h"
#include "screens/won/orb_field.h"
#include "support/bare_game.h"
#include "support/texts_shown.h"

namespace talven {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// These index what touchSpots returns, so they must follow its order.
constexpr int homeSpot = 0;
constexpr int restartSpot = 1;
constexpr int nextSpot = 2;

SceneSession afterWin(LevelRun run, double best) {
  return SceneSession(atRoom(rmWinLevel, 2, 4), [=](Game& game) {
    game.run = run;
    // Must be the core and level of the room above, because the remark depends on this entry.
    game.progress.lvlTimeBest[2][4] = best;
  });
}

TEST(WinLevel, RemarksOnTheTime) {
  // The time runs at 30 to the second: 615 / 30 is 20.5 seconds and the best of 600 is 20. A best
  // equal to the run earns the remark and a chime, except on a first completion, where there is
  // nothing older to compare with.
  const struct {
    bool firstComplete;
    double best;
    const char* remark;
    int chimes;
  } cases[] = {{true, 615, nullptr, 0},
               {false, 615, "[best]", 1},
               {false, 600, "[00:20.00]", 0},
               {false, 0, nullptr, 0}};  // won after a developer key, so no time was stored
  for (const auto& c : cases) {
    SCOPED_TRACE(c.best);
    auto session =
        afterWin({.lvlTime = 615, .lvlDeaths = 3, .firstComplete = c.firstComplete}, c.best);
    session.step(300);
    std::vector<std::string> expected{"time", "00:20.50", "3.4 with reravere"};
    // The remark is drawn between the time and the closing line, hence index 2.
    if (c.remark) expected.insert(expected.begin() + 2, c.remark);
    EXPECT_THAT(textsShown(session), ElementsAreArray(expected));
    EXPECT_EQ(session.timesHeard(sndChime), c.chimes);
    // A chime takes the place of one of the four count sounds.
    EXPECT_EQ(session.timesHeard(sndCount), 4 - c.chimes);
  }
}

TEST(WinLevel, OpensCountsAwardsTheBadgeAndComesToRest) {
  // The deaths stay at their default here. The first case above has three deaths on a first
  // completion, and no chime follows.
  auto session = afterWin({.lvlTime = 615, .firstComplete = true}, 615);
  EXPECT_EQ(session.stepsUntil(sndWinSongDuets), 49);
  // Each wait goes on from where the last one stopped, so the sounds must also come in this order.
  EXPECT_GT(session.stepsUntil(sndCount), 0);
  EXPECT_EQ(session.stepsUntil(sndChime), 30);
  session.step(20);
  EXPECT_EQ(session.game().stage.view.pos, Vec2{});
  EXPECT_EQ(session.game().stage.view.size, session.game().screen.size());
  EXPECT_EQ(session.timesHeard(sndWinSongDuets), 1);
}

TEST(WinLevel, ButtonsLeadOn) {
  // Going on from level 0 leads to level 1, and from level 11 of core 3 to level 1 of core 4.
  // Restarting stays in the win room for level 0 and for a speed run.
  const struct {
    int core, level;
    bool speedRun;
    int spot;
    RoomId room;
    int nextCore, nextLevel;
  } cases[] = {
      {0, 0, false, nextSpot, rmGame, 0, 1},       {0, 0, false, restartSpot, rmWinLevel, 0, 0},
      {1, 5, false, restartSpot, rmGame, 1, 5},    {1, 5, false, homeSpot, rmHome, 1, 5},
      {1, 5, true, restartSpot, rmWinLevel, 1, 5}, {3, 11, true, nextSpot, rmGame, 4, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    SceneSession session(atRoom(rmWinLevel, c.core, c.level),
                         [&](Game& game) { game.speedRun.speedRun = c.speedRun; });
    session.step(60);
    session.tap(touchSpots(session.game())[c.spot]);
    // Where no change is expected this waits for rmGame, which should not come, so the tap has the
    // full 32 steps to show an effect.
    session.until(c.room == rmWinLevel ? rmGame : c.room, 32);
    EXPECT_EQ(session.roomId(), c.room);
    if (c.room == rmHome) continue;
    EXPECT_EQ(session.game().coreNumber(), c.nextCore);
    EXPECT_EQ(session.game().level, c.nextLevel);
  }
}

TEST(WinLevel, RestartKeepsTheTitleAndEscapeStillLeaves) {
  auto session = afterWin({.lvlTime = 615}, 600);
  session.step(300);
  const auto before = textsShown(session);
  session.tap(touchSpots(session.game())[restartSpot]);
  // Three steps after the tap the old picture is still drawn, and escape must win over the restart
  // under way.
  session.step(3);
  EXPECT_EQ(textsShown(session), before);
  session.press(Key::escape);
  session.step();
  EXPECT_EQ(session.roomId(), rmHome);
}

TEST(WinLevel, AsksTheHostForAdsAndAReview) {
  std::vector<std::string> asked;
  for (int level = 0; level <= NUMLEVELS; ++level) {
    Session session{atRoom(rmWinLevel, 0, level)};
    const std::string& last = session.headless().hostRequests.back();
    // If the icon size is still the last request, the room itself asked for nothing.
    if (last != "pellix_set_icon_size 2") asked.push_back(std::to_string(level) + " " + last);
  }
  const std::string ad = " pellix_show_ad {gkxmdb:uv.yigy}";
  EXPECT_THAT(asked,
              ElementsAre("1" + ad, "4" + ad, "7" + ad, "9 pellix_request_review", "10" + ad));
}

TEST(OrbField, FillsAndThenDropsAsManyAsItMakes) {
  const struct {
    OrbStyle style;
    double oldestAtOpening, life;
  } cases[] = {
      {{}, 680, 1060}, {{.outward = true}, 205, 1060}, {{.outward = true, .fine = true}, 410, 720}};
  for (const auto& c : cases) {
    BareGame bare;
    OrbField field(c.style);
    for (int i = 0; i < 320; ++i) field.animateWinOrbs(bare.game);
    EXPECT_NEAR(field.orbs().front().orbR, c.oldestAtOpening, 5);
    // After 2320 steps the count must have levelled off near 1060 or 720 instead of still growing.
    for (int i = 0; i < 2000; ++i) field.animateWinOrbs(bare.game);
    EXPECT_NEAR(static_cast<double>(field.orbs().size()), c.life, 10);
  }
}

}  // namespace
}  // namespace talven
