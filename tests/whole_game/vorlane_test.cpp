/*
 * Plays one complete run on each core: a searched route up to the goal row, then no input until
 * the run dies, then a restart that reads the saved score back.
 */
#include <gmock/gmock.h>

#include "autopilot/search.h"
#include "session/session.h"
#include "support/texts_shown.h"
#include "vorlane/vorl_game.h"

namespace talven {
namespace {

class WholeRun : public testing::TestWithParam<int> {};

TEST_P(WholeRun, PassesRow25AndEndsOnTheDeathScreenWithItsScoreSaved) {
  constexpr int goalRow = 27;
  const int core = GetParam();
  Session session{atRun(core)};
  // The search counts as won only once the characters are inside the planet of the goal row, so
  // row 27 is reached but row 28 is not.
  const std::optional<Route> route =
      findRoute(session.app(), [](const Game& game) { return judgeRun(game, goalRow); });
  ASSERT_TRUE(route);
  follow(session, *route);
  const objVorlGame& run = session.room<objVorlGame>();
  ASSERT_FALSE(run.death());
  EXPECT_EQ(run.planet().row, goalRow);

  // Left alone, the character meets a spike or the edge of the screen.
  ASSERT_TRUE(session.until([&] { return run.death().has_value(); }, 20 * stepsPerSecond));
  session.step(10 * stepsPerSecond);
  EXPECT_THAT(textsShown(session), testing::Contains(std::to_string(goalRow)));

  session.restart();
  const VorlProgress& saved = session.game().vorlProgress;
  // The upper half of the cores counts double: row 27 brings 54 circles there and 27 elsewhere.
  const bool plus = core >= NUMCORES / 2;
  EXPECT_EQ(saved.bestScore[core], goalRow);
  EXPECT_EQ(saved.prevScore[core], goalRow);
  EXPECT_EQ(saved.circles, plus ? 2 * goalRow : goalRow);
  EXPECT_THAT(session.headless().log.errorLines, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachCore, WholeRun, testing::Range(0, NUMCORES));

}  // namespace
}  // namespace talven
