/*
 * Drives the character through digging, walking, jumping and landing, and checks the exact step at
 * which things change. Input goes in as keys or touches through the driver, which then counts
 * steps until a condition holds. Several tests write the angle, frame or shade directly to reach a
 * state that play would take long to produce. Planets have a radius of 218 here, angle pi/2 is the
 * bottom, and a flipped character stands inside. Tests with two characters show where the cores
 * differ.
 */
#include <gmock/gmock.h>

#include "foundation/frames.h"
#include "support/level_driver.h"

namespace talven {
namespace {

TEST(Player, DigsInTwentyFourStepsAndShutsTheGapBehindIt) {
  LevelDriver play{LVLCLASSIC, noSpikes};
  EXPECT_EQ(play.planet().r, 218);
  EXPECT_EQ(play.planet().gaps[0].invertMarginTarget, DigGap::lipLit);
  play.tap(Key::space);
  // The character changes sides halfway: 12 steps to the flip and 12 more to the end of the dig.
  EXPECT_EQ(play.stepsUntil([&] { return play.player().playerAllFlipped(); }), 12);
  EXPECT_EQ(play.stepsUntil([&] { return !play.player().playerAnyDigging(); }), 12);
  play.step(30);
  EXPECT_EQ(play.planet().gaps[0].invertArc, 0);
}

TEST(Player, ADigFromAnyStandingFrameFlipsOnce) {
  // The dig starts from whatever fractional frame the standing animation has reached, so values
  // close to the end of a frame are tried too.
  for (const double frame : {0.0, 9.5, 9.625, 9.75, 9.875}) {
    LevelDriver play{LVLCLASSIC, noSpikes};
    play.player().chars[0].imageIndex = frame;
    play.tap(Key::space);
    play.step(30);
    EXPECT_TRUE(play.player().playerAllFlipped()) << frame;
    // Adding both sounds shows that the gap was judged exactly once, whichever way it went.
    EXPECT_EQ(play.heard(sndDigIn) + play.heard(sndDigBlocked), 1) << frame;
  }
}

TEST(Player, ADigCountsWhereItWasAtThePreCheck) {
  // Angle 0 is away from the gap. Moving there 7 steps after the press still blocks the dig, while
  // after 8 steps the result is settled, although the flip itself comes later.
  for (const auto& [leavesAfter, passes] : {std::pair{7, false}, {8, true}}) {
    LevelDriver play{LVLCLASSIC, noSpikes};
    play.tap(Key::space);
    play.step(leavesAfter);
    play.player().theta = 0;
    play.step(20);
    EXPECT_EQ(play.player().playerAllFlipped(), passes);
    EXPECT_EQ(play.heard(sndDigBlocked), !passes);
  }
}

TEST(Player, AJumpRisesAndLastsTheSameAtEveryAngle) {
  LevelDriver play{LVLCLASSIC, noSpikes};
  play.dig();
  // These angles cover the upper half of the planet, away from the child at the bottom, so the
  // jump falls back to the same rim.
  for (double theta = 3.3; theta < 6.2; theta += 0.29) {
    play.player().theta = theta;
    play.tap(Key::space);
    play.step(18);
    // An inside jump moves toward the centre, so its height lowers r. The peak of 76.5 comes at
    // step 18 and the landing at step 35.
    EXPECT_EQ(play.player().r, 218 - 76.5);
    EXPECT_EQ(play.stepsUntil([&] { return play.player().r == 218; }), 35 - 18);
  }
}

TEST(Player, AnEarlyPressIsKeptUnlessTheSchemeIsDouble) {
  for (const auto& [scheme, row] : {std::pair{CONTROLNORMAL, 1}, {CONTROLDOUBLENORMAL, 0}}) {
    LevelDriver play{LVLCLASSIC, noSpikes};
    play.game().settings.controlScheme = scheme;
    play.tap(Key::space);
    play.step(5);
    // This press falls in the middle of the 24-step dig. If it is kept, it becomes the jump to row
    // 1 once the dig ends.
    play.tap(Key::space);
    play.step(40);
    EXPECT_EQ(play.planet().row, row);
  }
}

TEST(Player, TouchesWalkAndDig) {
  LevelDriver play{LVLCLASSIC, noSpikes};
  play.touch(0, touchSpots(play.game())[1]);
  play.step(5);
  EXPECT_LT(play.player().theta, pi / 2);
  play.lift(0);
  // The second finger lands on the action spot after the first has left the walking spot.
  play.touch(1, touchSpots(play.game())[2]);
  play.step(20);
  EXPECT_TRUE(play.player().playerAllFlipped());
}

TEST(Player, OnTheReverseLevelADeadCharacterHeedsKeysButNoFinger) {
  LevelDriver play{4, 11};
  objPlayer& player = play.player();
  // A middle value, so that either fading in or fading out would show.
  player.overlay.touchAlpha = 0.5;
  play.kill();
  const TouchSpots spots = touchSpots(play.game());
  play.touch(0, spots[0]);
  play.touch(1, spots[2]);
  play.step(10);
  EXPECT_EQ(player.moveSpeed, 0);
  EXPECT_FALSE(player.playerAnyDigging());
  EXPECT_EQ(player.overlay.touchAlpha, 0.5);
  EXPECT_FALSE(player.overlay.touchTime);

  play.lift(0);
  play.lift(1);
  play.hold(Key::left);
  play.step(4);
  // Confirms that the death delay is still running, so the movement below does come from a dead
  // character.
  ASSERT_TRUE(play.level().death.deathDelaying);
  EXPECT_GT(player.moveSpeed, 0);
}

TEST(Player, OneCharacterStopsWhereItLandsOnTheGoalAndTwoGoOn) {
  for (const CoreKind core : {LVLCLASSIC, LVLDUETS}) {
    LevelDriver play{core, noSpikes};
    play.skipTo(11);
    play.step(60);
    play.walkTo(pi / 2);
    play.dig();
    objPlayer& player = play.player();
    play.tap(Key::space);
    double frame = 0;
    Vec2 inFlight;
    // The loop also ends when the jump does, so a missed goal fails the assertion below instead of
    // hanging. The frame and position kept are those from just before the landing step.
    while (!play.level().onGoal() && player.jumpSpeed != 0) {
      frame = player.chars[0].imageIndex;
      inFlight = player.pos;
      play.step();
    }
    ASSERT_TRUE(play.level().onGoal());
    EXPECT_EQ(play.level().zoom.zoomDelay(), 10);
    EXPECT_TRUE(player.playerAllFlipped());
    EXPECT_NE(player.pos, inFlight) << "put on the goal's rim by the landing";
    const bool stopped = core == LVLCLASSIC;
    EXPECT_EQ(player.chars[0].imageIndex == frame, stopped) << "in the win pose";
    play.step();
    // One character holds its frame on landing and enters the win pose a step later. Two have
    // already entered it and are half a frame further on.
    EXPECT_EQ(player.chars[0].imageIndex, stopped ? FRAMEWINSTARTSOLO : FRAMEWINSTARTDUET + 0.5);
  }
}

// The developer key lands them on the goal from outside; only one character is turned inside.
TEST(Player, TheDeveloperKeyLandsTwoOnTheGoalOnTheSideTheyStoodOn) {
  for (const CoreKind core : {LVLCLASSIC, LVLDUETS}) {
    LevelDriver play{core, noSpikes};
    play.skipTo(11);
    // Precondition: the skip leaves them outside, so being inside afterwards can only come from
    // the landing.
    ASSERT_FALSE(play.player().chars[0].charFlipped);
    play.tap(Key::o);
    ASSERT_TRUE(play.level().onGoal());
    EXPECT_EQ(play.player().playerAllFlipped(), core == LVLCLASSIC);
  }
}

TEST(Player, TwoCharactersLandOnTwinsThatMerge) {
  LevelDriver play{LVLDUETS, noSpikes};
  EXPECT_EQ(play.level().planets.size(), 3);
  play.dig();
  play.jump();
  ASSERT_EQ(play.planet().row, 1);
  EXPECT_TRUE(play.planet().merging);
  EXPECT_TRUE(play.until([&] { return !play.planet().merging; }, 12));
  // The twins merge by closing their shared orbit to nothing.
  EXPECT_EQ(play.planet().orbitRadius, 0);
  play.step();
  // Once merged, a planet is its own sibling.
  EXPECT_EQ(play.planet().sibling, play.planet().self);
  EXPECT_EQ(play.level().planets.size(), 4);
}

TEST(Player, AToggledGapOpensOnceTheOtherHasBeenDug) {
  LevelDriver play{LVLDUETS, [](RowTable& table) { table.rows[1].invertToggle = true; }};
  play.skipTo(1);
  play.walkTo(pi / 2);
  play.dig();
  // The first dig lets one character through; the gap it leaves for the other opens after that, so
  // the second dig completes the pair.
  EXPECT_TRUE(play.player().playerAnyFlipped());
  EXPECT_FALSE(play.player().playerAllFlipped());
  play.dig();
  EXPECT_TRUE(play.player().playerAllFlipped());
}

TEST(Player, EachCharacterHasItsOwnGapOnTheInvertCore) {
  for (const auto& [core, passes] : {std::pair{LVLDUETS, true}, {LVLINVERT, false}}) {
    LevelDriver play{core, noSpikes};
    // Half a turn brings each character to the gap the other would use from the start.
    play.walkTo(3 * pi / 2);
    play.dig();
    EXPECT_EQ(play.player().playerAllFlipped(), passes);
  }
}

TEST(Player, OnlyTheRightShadePassesAGapOnTheColourCore) {
  LevelDriver play{LVLCOLOR, noSpikes};
  const auto paintAndDig = [&](double point) {
    // Walks to a point on the rim to pick up its colour, then returns to the gap at the bottom. A
    // failed dig leaves the characters outside, so the next call starts from the same side.
    play.walkTo(point);
    play.walkTo(pi / 2);
    play.dig();
    return play.player().playerAnyFlipped();
  };
  EXPECT_FALSE(paintAndDig(pi / 2));
  EXPECT_FALSE(paintAndDig(pi));
  EXPECT_EQ(play.player().chars[0].charShade, 2);
  EXPECT_EQ(play.heard(sndPaint0) + play.heard(sndPaint1) + play.heard(sndPaint2), 2);
  EXPECT_TRUE(paintAndDig(0));
}

TEST(Player, TheSkipKeyDoesNothingWithoutAChild) {
  LevelDriver play{LVLCLASSIC, noSpikes};
  // The planet keeps its handle to the child, but the handle no longer finds anything. The key
  // must then neither move the characters, open the gap nor mark the time as invalid.
  play.level().planets.destroy(play.planet().child);
  play.tap(Key::o);
  EXPECT_EQ(play.planet().row, 0);
  EXPECT_EQ(play.planet().gaps[0].invertTarget, INVERTARC);
  EXPECT_TRUE(play.game().run.validTime);
}

}  // namespace
}  // namespace talven
