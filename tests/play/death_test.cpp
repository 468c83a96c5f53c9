/*
 * Kills the character by spike or directly and checks what the respawn restores. A driver builds a
 * level, sometimes with an edited row table, skips to a row, causes the death and steps until play
 * resumes. The checks then read the planet pool, the run's counters and the death timer. Rows
 * matter: a death on row 2 brings the character back on row 1.
 */
#include <gmock/gmock.h>

#include "support/level_driver.h"

namespace talven {
namespace {

TEST(Death, ASpikeCostsOnePlanetAndOneDeath) {
  LevelDriver play{LVLCLASSIC, [](RowTable& table) {
                     // Two spikes at the same angle are touched together, yet must cost a single
                     // death.
                     table.rows[2].spikes = {{.spikeTheta = 2.5}, {.spikeTheta = 2.5}};
                   }};
  play.skipTo(2);
  play.walkTo(pi / 2);
  play.dig();
  play.hold(Key::left);
  ASSERT_TRUE(play.until([&] { return play.dying(); }, 100));
  play.release(Key::left);
  EXPECT_EQ(play.stepsUntil([&] { return play.level().death.isDying; }), 48);
  ASSERT_TRUE(play.awaitRespawn());
  EXPECT_EQ(play.game().run.lvlDeaths, 1);
  EXPECT_EQ(play.planet().row, 1);
  EXPECT_EQ(play.level().planets[play.planet().child].row, 2);
  EXPECT_EQ(play.level().planets.size(), 3);
}

TEST(Death, TheCharacterComesBackInsideOnlyOnACheckpointRow) {
  LevelDriver play{LVLCLASSIC, noSpikes};
  play.skipTo(6);
  // The second kill starts where the first respawn ended, so the rows go 6, 5, 4. Coming back
  // inside also means the gap is already shut.
  for (const auto& [row, inside] : {std::pair{5, false}, {4, true}}) {
    play.kill();
    ASSERT_TRUE(play.awaitRespawn());
    EXPECT_EQ(play.planet().row, row);
    EXPECT_EQ(play.player().playerAllFlipped(), inside);
    EXPECT_EQ(play.planet().gaps[0].invertTarget, inside ? 0 : INVERTARC);
  }
}

TEST(Death, EveryDeathEndsInAPromptRespawnOnAWalkingGap) {
  LevelDriver play{LVLDUETS, [](RowTable& table) {
                     table.rows[1].invertDistMoving = true;
                     table.rows[1].invertDistMoveType = INVERTCHAIN;
                   }};
  // Varying the wait catches the moving gap in different phases, and using the same number as an
  // angle scatters the character around the planet.
  for (int wait = 0; wait < 170; wait += 13) {
    play.skipTo(2);
    play.step(wait);
    play.player().theta = modAngle(wait);
    play.kill();
    // The delay takes 48 steps; the other 130 are the allowance for the respawn itself.
    ASSERT_TRUE(play.until([&] { return !play.dying(); }, 48 + 130)) << wait;
    EXPECT_TRUE(isWithin(play.player().theta, play.planet().gaps.invertStart, 0.06));
    play.step(15);
  }
}

TEST(Death, PlanetsKeepTheirOrderAndNumberThroughManyDeaths) {
  LevelDriver play{LVLDUETS, noSpikes};
  for (int i = 0; i < 60; ++i) {
    play.tap(Key::o);
    // Waits of 0 to 14 steps let the kill fall both during and after the merging of the twin
    // planets.
    play.step(i % 15);
    play.kill();
    ASSERT_TRUE(play.awaitRespawn());
  }
  std::vector<int> rows;
  play.level().planets.backToFront([&](const objPlanet& planet) { rows.push_back(planet.row); });
  EXPECT_THAT(rows, testing::ElementsAre(0, 1, 1));
  const DigGaps& gaps = play.planet().gaps;
  EXPECT_FALSE(gaps.movingDig || gaps.invertDistMoving) << "row 0 holds the defaults";
}

TEST(Death, APauseStopsTheDelayAndInvincibilityPreventsIt) {
  LevelDriver play{LVLCLASSIC, noSpikes};
  play.skipTo(1);
  play.tap(Key::i);
  play.kill();
  EXPECT_FALSE(play.dying());
  play.tap(Key::i);
  play.kill();
  play.tap(Key::p);
  // Longer than the 48-step delay, so an unpaused death would have run out by now.
  play.step(100);
  EXPECT_EQ(play.level().death.deathTimer, 0.5);
}

}  // namespace
}  // namespace talven
