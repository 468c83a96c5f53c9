#include <gmock/gmock.h>

#include "vorlane/run_driver.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

using Kind = DeathButtons::Kind;
using Phase = DeathTally::Phase;

// A run that has just ended with the given score.
struct EndedRun : RunDriver {
  EndedRun(int core, int score, VorlProgress before = {}, bool cheat = false)
      : RunDriver(atRun(core), 1, {.cheat = cheat}) {
    before.begun = true;
    before.unlockAll = cheat;
    progress() = before;
    skipTo(score + 1);
    EXPECT_TRUE(waitForDeath());
    EXPECT_EQ(deathScreen().lvlScore(), score);
  }

  VorlProgress& progress() { return game().vorlProgress; }

  std::vector<int> offers(Kind kind) {
    std::vector<int> indices;
    for (const auto& entry : deathScreen().buttons().all()) {
      if (entry.kind == kind) indices.push_back(entry.index);
    }
    return indices;
  }

  // Waits for it to arrive.
  void tapButton(Kind kind) {
    step(50);
    const auto& buttons = deathScreen().buttons().all();
    tap(std::ranges::find(buttons, kind, &DeathButtons::DeathButton::kind)->button.pos);
  }
};

TEST(DeathScreen, OffersWhatTheRunHasUnlocked) {
  struct Case {
    int core, score;
    VorlProgress before;
    bool cheat;
    std::vector<int> cores, schemes;
  };
  const Case cases[]{
      {0, 0, {}, false, {}, {}},
      {0, 19, {}, false, {}, {}},
      {0, 20, {}, false, {}, {1}},
      {0, 25, {.bestScore = {24}}, false, {1}, {1}},
      {0, 26, {.bestScore = {25}}, false, {}, {1}},
      {4, 40, {}, false, {5}, {1, 2, 3}},
      {5, 25, {}, false, {}, {1, 2}},
      {0, 25, {}, true, {}, {}},
      {0, 0, {.circles = 50}, false, {}, {1, 2}},
      {0, 9, {.circles = 8175, .colorLvl = 70}, false, {}, {71}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EndedRun run(c.core, c.score, c.before, c.cheat);
    ASSERT_TRUE(run.waitFor(Phase::counting));
    EXPECT_EQ(run.progress().circles, c.before.circles);
    ASSERT_TRUE(run.waitFor(Phase::done));
    EXPECT_EQ(run.offers(Kind::btnNewCore), c.cores);
    EXPECT_EQ(run.offers(Kind::btnColorScheme), c.schemes);
    vorlLoadData(run.game());
    EXPECT_EQ(run.progress().circles, c.before.circles + c.score * (c.core >= 3 ? 2 : 1));
  }
}

TEST(DeathScreen, ATapSkipsToTheCountButNotTheDelay) {
  EndedRun run(0, 30);
  run.tap({500, 100});
  EXPECT_EQ(run.deathScreen().tally().phase(), Phase::hidden);
  run.step(48);
  run.tap({500, 100});
  EXPECT_EQ(run.deathScreen().tally().phase(), Phase::counting);
  EXPECT_EQ(run.offers(Kind::btnNewCore).size(), 1);
}

TEST(DeathScreen, HomeAndRetryWipeToTheirRooms) {
  for (const Kind kind : {Kind::btnHome, Kind::btnRetry}) {
    EndedRun run(2, 3);
    ASSERT_TRUE(run.waitFor(Phase::done));
    run.tapButton(kind);
    EXPECT_TRUE(run.run().death());
    run.step(20);
    ASSERT_EQ(run.roomId(), kind == Kind::btnHome ? rmVorlHome : rmVorlGame);
    EXPECT_TRUE(kind == Kind::btnHome || !run.run().death());
    EXPECT_EQ(run.progress().prevScore[2], 3);
  }
}

TEST(DeathScreen, TheNextCoreDuringTheCountBooksTheWholeRunOnTheOldCore) {
  EndedRun run(2, 90);
  ASSERT_TRUE(run.waitFor(Phase::counting));
  run.tapButton(Kind::btnNewCore);
  run.step(20);
  EXPECT_EQ(run.game().core, LVLCLASSICPLUS);
  EXPECT_FALSE(run.run().death());
  EXPECT_EQ(run.progress().circles, 90);
  EXPECT_EQ(run.progress().bestScore, (ByCore<int>{0, 0, 90}));
}

TEST(DeathScreen, TheSchemeButtonSwapsBackAndForthAndItsChoiceIsKept) {
  EndedRun run(0, 20);
  ASSERT_TRUE(run.waitFor(Phase::done));
  for (const int scheme : {1, 0, 1}) {
    run.tapButton(Kind::btnColorScheme);
    EXPECT_EQ(run.progress().currentColorScheme, scheme);
    EXPECT_EQ(run.game().stage.background, colorScheme(scheme).color1);
  }
  run.restart(atRun(0));
  EXPECT_EQ(run.progress().currentColorScheme, 1);
}

TEST(DeathScreen, ALongRowOfOffersKeepsClearOfHomeAndRetry) {
  EndedRun run(3, 120);
  ASSERT_TRUE(run.waitFor(Phase::done));
  const auto& buttons = run.deathScreen().buttons().all();
  ASSERT_EQ(buttons.size(), 2 + 8);
  EXPECT_GT(buttons[2].target.x - buttons[0].target.x, 2 * buttons[0].button.r);
  EXPECT_GT(buttons[1].target.x - buttons.back().target.x, 2 * buttons[0].button.r);
}

}  // namespace
}  // namespace talven
