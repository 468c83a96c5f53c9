/*
 * Checks small helpers with worked values: angles, easing, labels, the screen's size and the
 * screen shake. Most are plain calls, while the shake tests need a bare game, whose view the shake
 * moves.
 */
#include <gtest/gtest.h>

#include "foundation/labels.h"
#include "support/bare_game.h"

namespace talven {
namespace {

TEST(Maths, AnglesWrapAndArcsAreOpen) {
  EXPECT_DOUBLE_EQ(modAngle(-0.1), twoPi - 0.1);
  EXPECT_EQ(modAngle(twoPi), 0);
  // Adding twoPi to so small a number rounds to twoPi itself, which has to become 0.
  EXPECT_EQ(modAngle(-1e-20), 0);
  EXPECT_NEAR(shorterTurn(0.1, twoPi - 0.1), -0.2, 1e-12);

  // This arc runs through angle 0, so its start is the larger number. Its ends do not belong to
  // it, and 0 to twoPi is an empty arc, not the full circle.
  EXPECT_TRUE(checkAngleBounds(0, 11 * pi / 6, pi / 6));
  EXPECT_FALSE(checkAngleBounds(pi, 11 * pi / 6, pi / 6));
  EXPECT_FALSE(checkAngleBounds(1, 1, 2));
  EXPECT_FALSE(checkAngleBounds(1, 0, twoPi));
}

TEST(Maths, EasingSnapsAndNeverOvershoots) {
  // The time step comes first, then value and target. A gap of 2 is closed at once, while a gap of
  // 60 shrinks by 5.
  EXPECT_EQ(animateTo(0.5, 10, 12), 12);
  EXPECT_EQ(animateTo(0.5, 0, 60), 5);
  // Speed 4 over half a unit of time is 2: from 0 that would pass 1 and stops there, from 9 it
  // gives 7.
  EXPECT_EQ(linLerp(0.5, 0, 1, 4), 1);
  EXPECT_EQ(linLerp(0.5, 9, 1, 4), 7);
  EXPECT_DOUBLE_EQ(root(0.5, 0.9) * root(0.5, 0.9), 0.9);
}

TEST(Labels, TimesTruncateAndShowHoursOnlyWhenThereAreAny) {
  // Thirty ticks make a second. 34.5 ticks are 1.15 s, which a double holds as slightly less, so
  // it is cut to 01.14.
  const std::pair<double, const char*> cases[] = {{0, "00:00.00"},         {34.5, "00:01.14"},
                                                  {45.5, "00:01.51"},      {107999.5, "59:59.98"},
                                                  {108000, "01:00:00.00"}, {360000, "03:20:00.00"}};
  for (const auto& [ticks, text] : cases) EXPECT_EQ(formatTime(ticks), text);
}

TEST(Labels, LevelsAndNumerals) {
  EXPECT_EQ(getLevelShort(2, 5), "3.5");
  EXPECT_EQ(getLevelShort(3, 11), "4.!");
  EXPECT_EQ(getLevelShort(5, 11), "the end");
  EXPECT_EQ(toRomanNumeral(4), "IV");
  EXPECT_EQ(toRomanNumeral(49), "XLIX");
}

TEST(ScreenModel, HoldsTheReferenceAreaAndGrowsOneWay) {
  // The 2:1 display keeps the height of 640 and widens to 1280; the 4:3 one keeps 1136 and grows
  // to 852. A display of size zero gives the reference size.
  const std::pair<Vec2, Vec2> cases[] = {{{1136, 640}, {1136, 640}},
                                         {{2560, 1280}, {1280, 640}},
                                         {{2048, 1536}, {1136, 852}},
                                         {{0, 0}, {1136, 640}}};
  for (const auto& [display, size] : cases) {
    const ScreenModel screen = makeScreenModel(display, {});
    EXPECT_EQ(screen.size(), size);
    EXPECT_EQ(screen.margins() * 2 + referenceSize, size);
  }
}

TEST(Shake, MovesTheViewEveryStepAndThenPutsItBack) {
  BareGame bare;
  const Vec2& pos = bare.game.stage.view.pos;
  setScreenShake(bare.game, 2, 4);
  for (int step = 0; step < 5; ++step) {
    EXPECT_TRUE(bare.game.stage.shake.screenShaking);
    const Vec2 before = pos;
    shakeScreen(bare.game);
    EXPECT_NE(pos, before);
  }
  // The fifth call ends the shake but still moves the view; it takes one more call to put the view
  // back.
  EXPECT_FALSE(bare.game.stage.shake.screenShaking);
  shakeScreen(bare.game);
  EXPECT_EQ(pos, Vec2{});
}

TEST(Shake, OneTooSmallToMoveTheViewStillEnds) {
  BareGame bare;
  // Away from 0 an offset of 1e-300 is lost in rounding, so the view never leaves its origin and
  // the end cannot be told by its movement.
  const Vec2 origin = bare.game.stage.view.pos = {500, 500};
  for (const double size : {0.0, 1e-300}) {
    setScreenShake(bare.game, 0, size);
    shakeScreen(bare.game, origin);
    EXPECT_EQ(bare.game.stage.view.pos, origin);
    EXPECT_FALSE(bare.game.stage.shake.screenShaking);
  }
}

}  // namespace
}  // namespace talven
