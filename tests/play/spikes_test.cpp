/*
 * Checks when spikes hit and how the moving kinds behave. A small fixture builds a level with one
 * chosen spike on row 1 and puts the characters there; tests then place the character exactly and
 * count touches, or step until the spike reacts. Several also skip on to row 2 to see what a spike
 * does once its planet has been left. The last test calls the placement function directly, without
 * a level.
 */
#include <gmock/gmock.h>

#include "play/planet_spikes.h"
#include "support/level_driver.h"

namespace talven {
namespace {

// A level with one spike, on row 1, and the characters on that row.
struct OneSpike : LevelDriver {
  // The row table is edited while the base class is being built, before the level is played. The
  // handle can be taken only after the skip, when row 1 is the current planet.
  OneSpike(CoreKind core, const RowSpike& spike, double tSpeed = 0)
      : LevelDriver(core, [&](RowTable& table) {
          table.tSpeed = tSpeed;
          table.rows[1].spikes = {spike};
        }) {
    game().DEBUG = true;
    skipTo(1);
    row1 = planet().self;
  }
  // Goes through the stored handle rather than the current planet, so it still finds the spike
  // after the characters have moved on.
  Spike& spike() { return level().planets[row1].spikes[0]; }

  PlanetHandle row1;
};

TEST(Spikes, HitByKindSideAngleAndHeight) {
  struct Case {
    const char* name;
    SpikeKind kind;
    bool inside;
    // The angle is measured from the spike at 0, and the height from the rim toward the centre.
    double angle, height;
    bool digging, hit;
  };
  const SpikeKind bat{.spikeFlying = true};
  const SpikeKind tall{.spikeTall = true};
  // The pairs close in on the limits: a plain spike reaches up to a height between 46 and 47,
  // while a tall one still hits at 76, close to the 76.5 peak of a jump.
  const Case cases[]{
      {"plain", {}, true, 0.11, 0, false, true},
      {"beside it", {}, true, -0.13, 0, false, false},
      {"other side", {}, false, 0, 0, false, false},
      {"low jump", {}, true, 0, 46, false, true},
      {"high jump", {}, true, 0, 47, false, false},
      {"under a bat", bat, true, 0, 20, false, false},
      {"into a bat", bat, true, 0.22, 21, false, true},
      {"over a tall one", tall, true, 0.13, 76, false, true},
      {"digging past a tall one", tall, true, 0, 0, true, false},
  };
  for (const Case& each : cases) {
    OneSpike play{LVLCLASSIC, {.spikeTheta = 0, .kind = each.kind}};
    objPlayer& player = play.player();
    player.chars[0] = {.charFlipped = each.inside, .charDigging = each.digging};
    // A negative angle wraps round, -0.13 becoming about 6.15, so the comparison has to work
    // across zero.
    player.theta = modAngle(each.angle);
    player.r = play.planet().r - each.height;
    // The count is compared with a bool, so a hit must be counted exactly once.
    EXPECT_EQ(countSpikeTouches(play.level()), each.hit) << each.name;
  }
}

TEST(Spikes, ATallOneReachesTheOuterSideOfTheNextPlanet) {
  OneSpike play{LVLCLASSIC, {.spikeTheta = 1, .kind = {.spikeTall = true}}};
  play.skipTo(2);
  // Now on row 2, 0.09 past the angle of the spike on row 1. Only the outer side of the rim is
  // within its reach.
  play.player().theta = 1.09;
  EXPECT_EQ(countSpikeTouches(play.level()), 1);
  play.player().setFlipped(true);
  EXPECT_EQ(countSpikeTouches(play.level()), 0);
}

TEST(Spikes, SpareOtherOwnersAndTheirOwnShade) {
  OneSpike play{LVLCOLOR, {.spikeTheta = 1, .spikeShade = 2}};
  std::vector<Spike>& spikes = play.planet().spikes;
  ASSERT_EQ(spikes.size(), 2) << "one for each character";
  play.player().setFlipped(true);
  play.player().theta = 1;
  // The row lists one spike but the planet holds two; just one of them may count.
  EXPECT_EQ(countSpikeTouches(play.level()), 1);
  play.player().chars[0].charShade = 2;
  EXPECT_EQ(countSpikeTouches(play.level()), 0);

  play.step(40);
  EXPECT_EQ(spikes[0].spikeHiding, 0);
  EXPECT_GT(spikes[1].spikeHiding, 0) << "on the first character's half";
}

TEST(Spikes, ADoubleFlipsOnItsTimerAndRestsInsideOnceLeft) {
  OneSpike play{LVLCLASSIC, {.spikeTheta = 0, .kind = {.spikeDouble = true}}};
  Spike& spike = play.spike();
  ASSERT_TRUE(play.until([&] { return spike.spikeRotating; }, 60));
  EXPECT_EQ(play.planet().spikeDoubleDelay, 0);
  EXPECT_EQ(play.stepsUntil([&] { return spike.spikeOutside; }), 36);
  // The side changes about halfway through the turn, 36 steps in, with 37 more to finish.
  EXPECT_EQ(play.stepsUntil([&] { return !spike.spikeRotating; }), 37);
  play.skipTo(2);
  play.step(200);
  // The 200 steps let a turn in progress finish; -1 means that nothing happened within the next
  // 300.
  EXPECT_EQ(play.stepsUntil([&] { return spike.spikeOutside || spike.spikeRotating; }, 300), -1);
}

TEST(Spikes, AChaserRunsAfterADigAndWalksHomeOnceLeft) {
  // This angle is two full turns plus 13 * pi / 12, so home is read back from the spike instead of
  // being repeated.
  OneSpike play{LVLPARTNER, {.spikeTheta = 61 * pi / 12, .kind = {.spikeChaser = true}}};
  const double home = play.spike().spikeTheta;
  play.walkTo(pi / 2);
  EXPECT_EQ(play.spike().spikeTheta, home);
  play.dig();
  const double before = play.spike().spikeTheta;
  play.step();
  // About 0.0365 radians in the first step, on a rim of radius 218.
  EXPECT_NEAR(play.spike().spikeTheta - before, 100 / (twoPi * 218) / 2, 1e-12);
  play.skipTo(2);
  play.step(300);
  EXPECT_EQ(play.spike().spikeTheta, home);
}

TEST(Spikes, AJumperLeapsAtThePassingChild) {
  OneSpike play{LVLCLASSIC, {.spikeTheta = 0, .kind = {.spikeJumping = true}}, 0.05};
  Spike& spike = play.spike();
  ASSERT_TRUE(play.until([&] { return spike.spikeTimer == 0; }, 300));
  // The leap is set off by the child's orbit angle coming close to the spike's own, which is 0
  // here.
  EXPECT_TRUE(isWithin(play.level().planets[play.planet().child].t, 0, 0.06));
  // It leaps inward by more than 60 and settles exactly on the rim again.
  EXPECT_TRUE(play.until([&] { return spike.spikeR < 218 - 60; }, 45));
  EXPECT_TRUE(play.until([&] { return spike.spikeR == 218; }, 100));
}

TEST(Spikes, ADoubleSidedColourPointPaintsThoseThatPass) {
  LevelDriver play{LVLCOLOR, [](RowTable& table) {
                     table.rows[1].spikes = {{.spikeTheta = 5, .movingSpikes = true}};
                     table.rows[1].colorPoints[1].colorDouble = true;
                   }};
  play.skipTo(1);
  const Spike& spike = play.planet().spikes[0];
  // The spike starts without a shade and takes that of the point it moves across.
  ASSERT_TRUE(play.until([&] { return spike.spikeShade != 0; }, 600));
  EXPECT_EQ(spike.spikeShade, 2);
}

TEST(Spikes, ThoseWithoutAnAngleSpreadOrClusterPastTheGap) {
  const Row row{.spikes = std::vector<RowSpike>(4)};
  // One generator serves all the rounds, so the layouts vary from round to round.
  Random random;
  std::vector<double> spacings;
  for (int i = 0; i < 20; ++i) {
    const std::vector<Spike> spikes = placeSpikes(row, 1, random);
    EXPECT_FALSE(isWithin(spikes[0].spikeTheta, row.invertStart, INVERTARC / 2));
    // The gap between the last two spikes tells the layouts apart: four spread evenly are pi / 2
    // apart, clustered ones pi / 16.
    spacings.push_back(modAngle(spikes[3].spikeTheta - spikes[2].spikeTheta));
  }
  const auto spread = testing::DoubleNear(pi / 2, 1e-9);
  const auto clustered = testing::DoubleNear(pi / 16, 1e-9);
  EXPECT_THAT(spacings, testing::Each(testing::AnyOf(spread, clustered)));
  // Both layouts must have turned up, not just one of them.
  EXPECT_THAT(spacings, testing::IsSupersetOf({spread, clustered}));
}

}  // namespace
}  // namespace talven
