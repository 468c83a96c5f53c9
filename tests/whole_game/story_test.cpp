#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <sstream>

#include "foundation/labels.h"
#include "foundation/touch_controls.h"
#include "session/session.h"
#include "support/temp_dir.h"
#include "support/texts_shown.h"
#include "whole_game/wins.h"

namespace talven {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Scores = std::map<std::string, std::int64_t>;

constexpr int numStoryCores = NUMCORES - 1;  // the reverse level is saved with the colour core
constexpr int longestRoom = 5 * 60 * stepsPerSecond;

// One sitting at the game from its launch, on real save files, with nothing but keys and a finger.
class WholeStory : public testing::Test {
 protected:
  // Gets through the rooms between two levels as a player would, noting them in `visited`.
  void goOnTo(
      RoomId room, const std::function<void()>& eachStep = [] {}) {
    while (session.roomId() != room) {
      const RoomId current = session.roomId();
      ASSERT_NE(current, rmGame) << "on the way to " << nameOf(room);
      ++visited[current];
      for (int i = 0; session.roomId() == current; ++i) {
        ASSERT_LT(i, longestRoom) << "stuck in " << nameOf(current);
        eachStep();
        urgeOn(i);
        step();
      }
      session.lift(0);
    }
  }

  void play(StoryLevel level) {
    SCOPED_TRACE(level.name());
    const Recording win = readWin(level);
    // Some spikes are placed by chance, so the level is dealt the chance that its recording had.
    const Random chance = Session(atRoom(rmHome), win.seed).game().random;
    ASSERT_NO_FATAL_FAILURE(goOnTo(rmGame, [&] { game.random = chance; }));

    const bool reverse = level.core == numStoryCores - 1 && level.level == NUMLEVELS;
    ASSERT_EQ(game.core, reverse ? LVLREVERSE : storyCores[level.core]);
    ASSERT_EQ(game.level, reverse ? 1 : level.level);
    const std::int64_t entered = game.stage.steps;
    follow(session, win.route);
    const double ticksPlayed = ticksSince(entered);
    for (int i = 0; session.roomId() == rmGame; ++i) {
      ASSERT_LT(i, longestCelebration) << recordAgain;
      step();
    }
    ticksInLevels += ticksSince(entered);

    // The clock stops on a goal planet, but runs on while a boss or the red disc dies away.
    if (level.level < NUMLEVELS) {
      EXPECT_EQ(game.run.lvlTime, ticksPlayed);
    }
    expected.lvlTimeBest[level.core][level.level] = game.run.lvlTime;
    expected.lvlZeroDeaths[level.core][level.level] = true;
    expected.topLevel[level.core] = std::max(expected.topLevel[level.core], level.level);
    if (reverse && expected.won) expected.bestTime = ticksInLevels;
    expected.won |= reverse;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(takePostedScores(), expectedScores());
  }

  // What a new launch would find.
  Progress saved() const { return Session(atLaunch, 2, {.saveDir = dir.path()}).game().progress; }

  const TempDir dir;
  Session session{atLaunch, 1, {.saveDir = dir.path()}};
  Game& game = session.game();
  Progress expected{.begun = true};
  std::map<RoomId, int> visited;
  double ticksInLevels = 0;

 private:
  // Draws now and then, which checks what is drawn.
  void step() {
    session.step();
    if (game.stage.steps % 100 == 0) textsShown(session);
  }

  // A cutscene wants its right half held. Everything else yields to taps on the action button.
  void urgeOn(int stepsInRoom) {
    if (session.roomId() == rmCutscene) return session.touch(0, touchSpots(game)[2]);
    if (stepsInRoom % 30 == 20) session.touch(0, touchSpots(game)[2]);
    if (stepsInRoom % 30 == 25) session.lift(0);
  }

  double ticksSince(std::int64_t steps) const {
    return static_cast<double>(game.stage.steps - steps) * getDefaultGameSpeed();
  }

  Scores takePostedScores() {
    Scores scores;
    for (const std::string& request : std::exchange(session.headless().hostRequests, {})) {
      std::istringstream words(request);
      std::string kind, id;
      if (words >> kind >> id && kind == "score") words >> scores[id];
    }
    return scores;
  }

  // Hundredths of a second for each finished core, without the tutorial.
  Scores expectedScores() const {
    Scores scores;
    for (int core = 0; core < numStoryCores && expected.topLevel[core] == NUMLEVELS; ++core) {
      const auto& times = expected.lvlTimeBest[core];
      const double ticks = std::accumulate(times.begin() + 1, times.end(), 0.0);
      scores["BestTime" + std::to_string(core + 1)] = static_cast<std::int64_t>(ticks / 30 * 100);
    }
    return scores;
  }
};

TEST_F(WholeStory, IsWonFromAnEmptySaveDirectoryAndThenAsASpeedRun) {
  using Visits = std::map<RoomId, int>;
  const std::vector<StoryLevel> levels = storyLevels();

  for (const StoryLevel level : levels) ASSERT_NO_FATAL_FAILURE(play(level));
  ASSERT_NO_FATAL_FAILURE(goOnTo(rmHome));
  EXPECT_EQ(
      visited,
      (Visits{{rmIntro, 2}, {rmWinLevel, 50}, {rmCutscene, 5}, {rmFinalScene, 1}, {rmEnd, 1}}));
  EXPECT_THAT(expected.topLevel, testing::ElementsAre(11, 11, 11, 11, 11, 0));
  EXPECT_EQ(saved(), expected);

  // The same keys again, with no tutorial, cutscene or final scene. Only the levels are timed.
  const Progress story = expected;
  visited.clear();
  ticksInLevels = 0;
  for (const StoryLevel level : std::span(levels).subspan(1)) ASSERT_NO_FATAL_FAILURE(play(level));
  ASSERT_EQ(session.roomId(), rmEnd);
  EXPECT_EQ(visited, (Visits{{rmHome, 1}, {rmWinLevel, 54}}));
  EXPECT_EQ(expected.lvlTimeBest, story.lvlTimeBest);
  EXPECT_THAT(
      textsShown(session),
      IsSupersetOf<std::string>({"speedrun complete", formatTime(ticksInLevels), "(new best)"}));

  ASSERT_NO_FATAL_FAILURE(goOnTo(rmHome));
  session.step(2 * stepsPerSecond);
  EXPECT_THAT(textsShown(session), Contains("[" + formatTime(ticksInLevels) + "]"));
  EXPECT_EQ(saved(), expected);
  EXPECT_THAT(session.headless().log.errorLines, IsEmpty());
}

}  // namespace
}  // namespace talven
