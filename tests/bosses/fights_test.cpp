/*
 * Plays boss levels by their keys and checks winning, losing, pausing and the dangers peculiar to
 * single bosses. FightDriver brings the characters to the boss and digs; the tests then read the
 * level, the player, the sounds heard and the room. EveryFight runs its three tests on each Bout
 * of a table, and the tests after it deal with one boss or a few. The characters start invincible
 * through DEBUG, so a test that wants a death clears that flag itself or calls succumb(), which
 * clears it and sets it again.
 */
#include <gmock/gmock.h>

#include "bosses/fight_driver.h"
#include "support/texts_shown.h"

namespace talven {
namespace {

struct Bout {
  const char* name;
  CoreKind core;
  int strikes;
  double deepestView;  // the death zoom's view gets lower than this
};

class EveryFight : public testing::TestWithParam<Bout> {
 protected:
  FightDriver play{GetParam().core};

  // Allows 12 tries, more than the 7 strikes of the longest fight, so that some may miss. If the
  // boss already has `left` strikes left, nothing is played. A failed ASSERT ends only this
  // helper, and the calling test goes on.
  void strikeDownTo(int left) {
    for (int tries = 0; tries < 12 && play.strikesLeft() > left; ++tries) play.strike();
    ASSERT_EQ(play.strikesLeft(), left);
  }
};

INSTANTIATE_TEST_SUITE_P(Bosses, EveryFight,
                         testing::Values(Bout{"CryingPlanet", LVLCLASSIC, 3, 0.01},
                                         Bout{"Partner", LVLPARTNER, 1, 0.01},
                                         Bout{"SpikeRing", LVLDUETS, 3, 0.0001},
                                         Bout{"TwinHalves", LVLINVERT, 7, 641}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EveryFight, IsWonThroughItsDeathZoom) {
  EXPECT_EQ(play.strikesLeft(), GetParam().strikes);
  strikeDownTo(0);
  ASSERT_TRUE(play.until([&] { return play.level().bossDying(); }, 70));
  // Once the boss is dying, the pause key must have no effect.
  play.tap(Key::p);
  EXPECT_FALSE(play.game().gamePaused);

  // Starts at the full screen height and keeps the lowest view seen on the way to the cutscene.
  double deepest = play.game().screen.rh;
  EXPECT_TRUE(play.until(
      [&] {
        textsShown(play);
        deepest = std::min(deepest, play.game().stage.view.size.y);
        return play.roomId() == rmCutscene;
      },
      500));
  EXPECT_LT(deepest, GetParam().deepestView);
  EXPECT_EQ(play.game().progress.topLevel[storyNumber(GetParam().core)], NUMLEVELS);
}

TEST_P(EveryFight, IsLostAtEveryStageWithTheBossRestoredAndThenWonInASpeedRun) {
  play.game().speedRun.speedRun = true;
  const int strikes = GetParam().strikes;
  const std::size_t planets = play.level().planets.size();
  // One death at each strike count: a boss of 3 strikes kills after none, one and two hits. Each
  // death restores the boss, so every round strikes it down again from the full count.
  for (int left = strikes; left > 0; --left) {
    strikeDownTo(left);
    ASSERT_TRUE(play.succumb()) << left;
    ASSERT_TRUE(play.awaitRespawn()) << left;
    EXPECT_EQ(play.strikesLeft(), strikes);
    EXPECT_EQ(play.player().planet, play.level().start);
    EXPECT_EQ(play.player().playerAllFlipped(), GetParam().core == LVLINVERT);
    EXPECT_THAT(play.planet().spikes, testing::IsEmpty());
    EXPECT_EQ(play.level().planets.size(), planets);
    EXPECT_LT(play.game().run.lvlTime, 10);
  }
  // The deaths add up in the speed run's own counter, one for each round, while the level's
  // counter stays at 0.
  EXPECT_EQ(play.game().run.lvlDeaths, 0);
  EXPECT_EQ(play.game().speedRun.speedRunDeaths, strikes);
  strikeDownTo(0);
  // A speed run ends in rmWinLevel, where the other two tests reach rmCutscene.
  EXPECT_TRUE(play.until(rmWinLevel, 600));
}

TEST_P(EveryFight, APauseJustBeforeTheBossDiesHoldsItAndCanBeClosed) {
  strikeDownTo(1);
  play.approach();
  play.step();
  // Tapped here in place of strike(), so that the pause can fall between the key and the blow.
  play.tap(Key::space);
  play.step(GetParam().core == LVLINVERT ? 5 : 20);
  play.tap(Key::p);
  // The first test sees the boss dying within 70 steps of its last strike, so 300 steps are enough
  // to show a blow that the pause did not hold.
  play.step(300);
  EXPECT_TRUE(play.game().gamePaused);
  EXPECT_FALSE(play.level().bossDying());
  play.tap(Key::p);
  EXPECT_TRUE(play.until(rmCutscene, 600));
  EXPECT_FALSE(play.game().gamePaused);
}

TEST(Bosses, SleepUntilTheStartPlanetIsDug) {
  // LVLINVERT is left out, as its boss is already crying when FightDriver hands over the level.
  for (const CoreKind core : {LVLCLASSIC, LVLPARTNER, LVLDUETS}) {
    FightDriver play{core};
    play.step(400);
    EXPECT_EQ(play.heard(sndBossWake) + play.heard(sndMusicBoss), 0);
    play.digIn();
    play.step(260);
    EXPECT_EQ(play.heard(sndBossWake), 1);
    EXPECT_EQ(play.heard(sndMusicBoss), 1);
  }
}

TEST(CryingPlanet, KillsWhoeverLandsEarlyOrStaysLate) {
  FightDriver early{LVLCLASSIC};
  early.game().DEBUG = false;
  early.digIn();
  early.until([&] { return early.heard(sndBossIdle); }, 300);
  early.step(245);  // it has stopped turning, but does not cry yet
  // Set directly, since walking there would use up steps of the short spell before the cry.
  early.player().theta = early.level().planets[early.planet().child].t;
  early.jump();
  EXPECT_TRUE(early.planet().isBoss);
  EXPECT_TRUE(early.dying());

  FightDriver late{LVLCLASSIC};
  late.approach();
  const auto& boss = late.boss<objBossPlanet>();
  // approach() lands during a cry. With the cry over and no tear left, the boss itself has to be
  // what kills.
  ASSERT_TRUE(late.until([&] { return !boss.crying() && boss.tears().empty(); }, 400));
  late.game().DEBUG = false;
  late.step();
  EXPECT_TRUE(late.dying());
}

TEST(CryingPlanet, ArmsTheRimAfterEachStrike) {
  FightDriver play{LVLCLASSIC};
  // The rim is bare right after a strike and has its spikes 60 steps later: 2 after the first
  // strike, 4 after the second.
  for (const std::size_t spikes : {2, 4}) {
    play.strike();
    EXPECT_THAT(play.planet().spikes, testing::IsEmpty());
    play.step(60);
    EXPECT_EQ(play.planet().spikes.size(), spikes);
  }
}

TEST(PartnerBoss, CanBeStoodOnAndADeathThereLeadsBackToTheFirstRings) {
  FightDriver play{LVLPARTNER};
  play.approach();
  ASSERT_TRUE(play.planet().isBoss);
  play.step(600);
  EXPECT_LT(play.boss<objBossPlanetPartner>().tears().size(), 25);
  // On the boss, succumb() skips its dig, so the characters die where they stand.
  ASSERT_TRUE(play.succumb());
  ASSERT_TRUE(play.awaitRespawn());
  play.approach();
  EXPECT_TRUE(play.planet().isBoss);
}

TEST(PartnerBoss, ItsChasersTurnRedForTheFlightOut) {
  FightDriver play{LVLPARTNER};
  play.strike();
  const Level& level = play.level();
  const objPlanet& ring = level.planets[level.planets[play.planet().parent].parent];
  ASSERT_THAT(ring.spikes, testing::SizeIs(4));
  ASSERT_TRUE(play.until([&] { return level.flyingOut(); }, 300));
  EXPECT_LT(ring.obAlpha, 0.1);
  play.step(25);
  EXPECT_EQ(ring.obAlpha, 1);
}

TEST(SpikeRing, OpensAGapForTheSecondCharacterWithEveryThirdAttack) {
  FightDriver play{LVLDUETS};
  play.digIn();
  const RingAttacks& attacks = play.boss<objBossPlanet2>().attacks();
  std::vector<double> sides;
  // Six attacks hold two walls, the 3rd and the 6th.
  for (int i = 1; i <= 6; ++i) {
    ASSERT_TRUE(play.until([&] { return attacks.phase() == RingAttacks::Phase::attack; }, 400));
    const bool wall = attacks.pattern() == RingAttacks::Pattern::wall;
    EXPECT_EQ(wall, i % 3 == 0);
    EXPECT_EQ(play.planet().gaps[1].invertTarget > 0, wall);
    play.step(30);
    if (wall) {
      sides.push_back(play.planet().gaps.invertStart);
      EXPECT_FALSE(attacks.strikes(sides.back(), 0.1));
      EXPECT_TRUE(attacks.strikes(sides.back() + pi / 2, 0.2));
    }
    // Without this wait the next round would find the same attack still running and count it
    // twice.
    play.until([&] { return attacks.phase() == RingAttacks::Phase::rest; }, 400);
  }
  // The two walls leave their gaps on opposite sides, in either order.
  EXPECT_THAT(sides, testing::UnorderedElementsAre(0, pi));
}

TEST(TwinHalves, ALandingDuringACryKillsOnTheCharactersOwnSide) {
  FightDriver play{LVLINVERT};
  ASSERT_TRUE(play.boss<objBossPlanet3>().crying());
  const objPlanet& half = play.level().planets[play.planet().child];
  play.walkTo(half.t + 0.1);
  play.game().DEBUG = false;
  play.jump();
  EXPECT_EQ(play.heard(sndLand), 1);
  EXPECT_TRUE(play.dying());
  EXPECT_TRUE(isWithin(play.player().theta, half.t, 0.5));
  EXPECT_EQ(play.player().r, play.level().startPlanet().r);
}

TEST(TwinHalves, ABrokenSpotIsATrap) {
  Session session{atLevel(3, NUMLEVELS)};
  HitSpots spots;
  spots.breakAt(pi / 2 + 0.1);
  // Adding angleOf(0) keeps the character on the broken spot while the spots turn. step() returns
  // false 60 times and then true; the 200 only bounds the loop.
  int steps = 0;
  while (steps < 200 && !spots.step(session.game(), spots.angleOf(0) + pi / 2 + 0.1)) ++steps;
  EXPECT_EQ(steps, 60);
}

TEST(TwinHalves, DigsDuringInvulnerabilityBreakNothingAndOrbsDoNotPileUp) {
  FightDriver play{LVLINVERT};
  play.strike();
  // Moves off the point just struck, so that the dig is not blocked for hitting the same place.
  play.walkTo(play.player().theta + 0.6);
  play.dig();
  EXPECT_EQ(play.strikesLeft(), 6);
  EXPECT_EQ(play.heard(sndDigBlocked), 1);
  play.step(2000);
  EXPECT_LT(play.boss<objBossPlanet3>().orbs().size(), 330);
}

// A boss that had no room or no time to grow would have no mouth for the camera to reach.
TEST(DeveloperKeyO, LeadsToABossWhoseDeathZoomEnds) {
  for (const auto& [core, wait] : {std::pair{LVLPARTNER, 0}, {LVLDUETS, 60}}) {
    // A plain LevelDriver, because FightDriver's constructor takes 60 steps and LVLPARTNER has to
    // get the key with no wait at all.
    LevelDriver play{storyNumber(core), NUMLEVELS};
    play.game().DEBUG = true;
    play.step(wait);
    for (int strikes = play.level().fight->strikesLeft(); strikes > 0; --strikes) {
      play.tap(Key::o);
      play.dig();
    }
    EXPECT_TRUE(play.until(rmCutscene, 1000)) << storyNumber(core);
  }
}

}  // namespace
}  // namespace talven
