/*
 * Holds the recorded wins against the current rules by replaying each as a playtest script, and
 * checks that the autopilot can still produce new ones. A replay that fails after a deliberate
 * change of rules or levels calls for new recordings.
 */
#include "whole_game/wins.h"

#include <gtest/gtest.h>

#include <sstream>

#include "autopilot/search.h"
#include "foundation/cores.h"
#include "playtest/script.h"
#include "session/session.h"

namespace talven {
namespace {

// With 11 levels to a core, level 11 leads to a cutscene, or to the final scene on the colour
// core, where level 10 already has a cutscene.
RoomId roomAfter(StoryLevel won) {
  const bool color = storyCores[won.core] == LVLCOLOR;
  if (won.level == NUMLEVELS) return color ? rmFinalScene : rmCutscene;
  return color && won.level == NUMLEVELS - 1 ? rmCutscene : rmWinLevel;
}

TEST(RecordedWins, EveryLevelIsWonWithLeftRightAndSpace) {
  // Five cores of 11 levels, and the tutorial 0-0.
  ASSERT_EQ(storyLevels().size(), 56);
  for (const StoryLevel level : storyLevels()) {
    SCOPED_TRACE(level.fileName());
    // Reading refuses any other key, and the cheat switch.
    const Recording win = readWin(level);
    EXPECT_EQ(win.start.name(), level.name());
    EXPECT_EQ(win.destination, roomAfter(level));

    std::ifstream script = openWin(level);
    std::ostringstream said;
    EXPECT_EQ(runScript(script, level.fileName(), said, said), ScriptResult::done) << recordAgain;
    // Messages and errors share this stream, so a clean replay leaves it empty.
    EXPECT_EQ(said.str(), "");
  }
}

TEST(Autopilot, RecordsAWinThatPlaytestReplays) {
  const std::optional<Recording> win = record({.core = 2, .level = 1}, 7);
  ASSERT_TRUE(win);
  std::stringstream script;
  writeRecording(script, *win);
  std::ostringstream said;
  EXPECT_EQ(runScript(script, "new", said, said), ScriptResult::done) << said.str();
}

TEST(Autopilot, BeatsTheFirstBossInTheLargerArenaOfATablet) {
  Session session{atLevel(0, NUMLEVELS), 1, {.display = {2048, 1536}}};
  const std::optional<Route> route = findRoute(session.app(), judgeLevel);
  ASSERT_TRUE(route);
  follow(session, *route);
  EXPECT_TRUE(session.until(rmCutscene, 2000));
}

}  // namespace
}  // namespace talven
