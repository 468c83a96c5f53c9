/*
 * Plays runs to a chosen score, lets the player die and checks the death screen that follows.
 * EndedRun seeds the progress, skips ahead and waits for the death; the tests then wait for a
 * phase of the tally, which goes from hidden through counting to done. From there they read the
 * offered buttons or tap them, and compare the progress, the room and the layout with what the
 * score should bring.
 */
#include <gmock/gmock.h>

#include "foundation/touch_controls.h"
#include "support/text_canvas.h"
#include "vorlane/run_driver.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

using Kind = DeathButtons::Kind;
using Phase = DeathTally::Phase;

// A run that has just ended with the given score.
struct EndedRun : RunDriver {
  EndedRun(int core, int score, VorlProgress before = {}, bool cheat = false,
           Vec2 display = {1136, 640})
      : RunDriver(atRun(core), 1, {.display = display, .cheat = cheat}) {
    before.begun = true;
    before.unlockAll = cheat;
    // Has to be in place before the death, as the score is added to it and compared with its
    // bests.
    progress() = before;
    // The score is one less than the row of the death: dying on row 1 scores 0.
    skipTo(score + 1);
    // An ASSERT would not compile in a constructor, because it returns a value.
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
    // The button must be on offer, since the result of the search is used unchecked. Its position
    // is passed on unscaled, which suits displays where a pixel is one screen unit.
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
  // Scheme 1 costs 20, so 19 circles miss it. The next core comes with the first score of 25: a
  // best of 24 still leaves it to be won, a best of 25 does not. Cores from 3 on count double, so
  // 40 on core 4 gives 80 circles and schemes 1 to 3. In the last case 8175 + 9 passes the 8180 of
  // scheme 71, and colorLvl 70 leaves out those before it.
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
    // While the count runs, nothing has been added yet.
    EXPECT_EQ(run.progress().circles, c.before.circles);
    ASSERT_TRUE(run.waitFor(Phase::done));
    EXPECT_EQ(run.offers(Kind::btnNewCore), c.cores);
    EXPECT_EQ(run.offers(Kind::btnColorScheme), c.schemes);
    // Reads the progress back, so that the next line checks what was saved.
    vorlLoadData(run.game());
    EXPECT_EQ(run.progress().circles, c.before.circles + c.score * (c.core >= 3 ? 2 : 1));
  }
}

TEST(DeathScreen, ATapSkipsToTheCountButNotTheDelay) {
  EndedRun run(0, 30);
  // A tap this early changes nothing; after 48 more steps the same tap starts the count.
  run.tap({500, 100});
  EXPECT_EQ(run.deathScreen().tally().phase(), Phase::hidden);
  run.step(48);
  run.tap({500, 100});
  EXPECT_EQ(run.deathScreen().tally().phase(), Phase::counting);
  // The core is already on offer while the count is still running.
  EXPECT_EQ(run.offers(Kind::btnNewCore).size(), 1);
}

TEST(DeathScreen, HomeAndRetryWipeToTheirRooms) {
  for (const Kind kind : {Kind::btnHome, Kind::btnRetry}) {
    EndedRun run(2, 3);
    ASSERT_TRUE(run.waitFor(Phase::done));
    run.tapButton(kind);
    // The tap only starts the wipe, so the ended run is still there until the room changes.
    EXPECT_TRUE(run.run().death());
    run.step(20);
    ASSERT_EQ(run.roomId(), kind == Kind::btnHome ? rmVorlHome : rmVorlGame);
    // The order of the test matters: at home the first half is true and the run is not asked for.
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
  // The next core is number 3, where circles count double, so booking after the switch would give
  // 180.
  EXPECT_EQ(run.progress().circles, 90);
  EXPECT_EQ(run.progress().bestScore, (ByCore<int>{0, 0, 90}));
}

TEST(DeathScreen, TheSchemeButtonSwapsBackAndForthAndItsChoiceIsKept) {
  EndedRun run(0, 20);
  ASSERT_TRUE(run.waitFor(Phase::done));
  // A tap takes the offered scheme and leaves the replaced one on the button, so the next tap
  // brings it back.
  for (const int scheme : {1, 0, 1}) {
    run.tapButton(Kind::btnColorScheme);
    EXPECT_EQ(run.progress().currentColorScheme, scheme);
    EXPECT_EQ(run.game().stage.background, colorScheme(scheme).color1);
  }
  run.restart(atRun(0));
  EXPECT_EQ(run.progress().currentColorScheme, 1);
}

TEST(DeathScreen, TheFiguresComeToRestAboutTheMiddle) {
  EndedRun run(0, 7, {.prevScore = {4}, .bestScore = {9}});
  ASSERT_TRUE(run.waitFor(Phase::done));
  TextCanvas canvas;
  run.draw(canvas);
  const double middle = run.game().screen.rh / 2;
  const auto at = [&](const std::string& text) {
    const auto found = std::ranges::find(canvas.texts, text, &TextCanvas::Text::text);
    // A text that was not drawn gives the origin, which fails the comparisons below.
    return found == canvas.texts.end() ? Vec2{} : found->at;
  };
  EXPECT_EQ(at("prev 4").y, middle + 60);
  EXPECT_EQ(at("best 9").y, middle - 70);
  EXPECT_EQ(at("7"), (Vec2{run.game().screen.rw / 4, middle}));
}

// However many buttons a run brings, each shows whole below the figures and answers a tap.
TEST(DeathScreen, TheMiddleRowShowsEveryButtonWholeAndEachCanBeTapped) {
  struct Case {
    int core, score, circles;
    Vec2 display;
    std::size_t offers;
  };
  // The offers follow from circles plus score. Core 3 with 120 has 240 circles, which buys seven
  // schemes, and the next core makes eight. 480 + 26 passes the 500 of scheme 12, and with the
  // core that makes 13.
  const Case cases[]{
      {0, 0, 80, {1136, 640}, 3},    {0, 0, 130, {1136, 640}, 4},   {3, 120, 0, {1136, 640}, 8},
      {0, 0, 500, {1136, 640}, 12},  {0, 0, 500, {960, 720}, 12},   {0, 26, 480, {1136, 640}, 13},
      {0, 0, 8175, {1136, 640}, 70}, {0, 0, 8175, {2048, 768}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EndedRun run(c.core, c.score, {.circles = c.circles}, false, c.display);
    ASSERT_TRUE(run.waitFor(Phase::done));
    run.step(60);
    const Game& game = run.game();
    // A copy, because the taps below change what the screen's own buttons offer.
    const std::vector<DeathButtons::DeathButton> buttons = run.deathScreen().buttons().all();
    ASSERT_EQ(buttons.size(), 2 + c.offers);

    // The first two are home and retry, which stand outside the middle row.
    const auto row = std::span(buttons).subspan(2);
    const double y = touchSpots(game)[2].y;
    if (row.size() <= 4) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        // Up to four buttons keep their full size, 160 apart about the middle: three stand at
        // -160, 0 and 160, four at -240, -80, 80 and 240.
        EXPECT_EQ(row[i].button.pos,
                  (Vec2{game.screen.rw / 2 + (i - (row.size() - 1) / 2.0) * 160, y}));
        EXPECT_EQ(row[i].button.r, 76);
      }
    }
    const double figuresFoot = run.deathScreen().tally().figuresFoot(game);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Button& one = buttons[i].button;
      EXPECT_GE(one.r, 18);
      EXPECT_GE(one.pos.x - one.r, 0);
      EXPECT_LE(one.pos.x + one.r, game.screen.rw);
      EXPECT_LE(one.pos.y + one.r, game.screen.rh);
      if (i >= 2) {
        EXPECT_GT(one.pos.y - one.r, figuresFoot);
      }
      for (std::size_t j = 0; j < i; ++j) {
        const Button& other = buttons[j].button;
        const Vec2 apart = one.pos - other.pos;
        // The squares around two buttons must be apart along at least one axis, which is stricter
        // than circles that do not touch.
        EXPECT_TRUE(std::max(std::abs(apart.x), std::abs(apart.y)) > one.r + other.r)
            << i << " " << j;
      }
    }
    // A scheme's button takes the scheme that it replaces. Touches are in display pixels.
    const double pixelsPerUnit = c.display.x / game.screen.rw;
    for (const auto& entry : row) {
      if (entry.kind != Kind::btnColorScheme) continue;
      run.tap(entry.button.pos * pixelsPerUnit);
      EXPECT_EQ(run.progress().currentColorScheme, entry.index);
    }
  }
}

}  // namespace
}  // namespace talven
