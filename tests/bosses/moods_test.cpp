#include "bosses/moods.h"

#include <gmock/gmock.h>

#include "bosses/fight_driver.h"
#include "foundation/audio.h"

namespace talven {
namespace {

// Each mark plays once, though the count meets it again (as that of a paused boss does) and the
// music has stopped meanwhile; a mark left unset plays nothing, however long the wake counts on.
TEST(Wake, PlaysEachMarkOnceAndAnUnsetMarkNever) {
  struct Case {
    const char* what;
    Wake::Marks marks;
    Sound sound;
  };
  const Case cases[] = {
      {"groan", {.startDelay = 2, .inSteps = true, .groanAt = 2}, sndBossWake},
      {"music", {.startDelay = 2, .inSteps = true, .musicAt = 2}, sndMusicBoss},
      {"voice",
       {.startDelay = 2, .inSteps = true, .voice = sndBossIdle, .voiceAt = 2},
       sndBossIdle},
  };
  for (const Case& c : cases) {
    FightDriver play{LVLCLASSIC};  // asleep, and so silent
    Game& game = play.game();
    Wake marked{c.marks};
    Wake unmarked{{.startDelay = 2, .inSteps = true}};
    for (int count = 0; count < 4; ++count) {
      for (Wake* wake : {&marked, &unmarked}) {
        wake->cue(game);
        stopMusic(game);
        wake->cue(game);
        wake->countDown(game);
      }
    }
    EXPECT_EQ(play.heard(c.sound), 1) << c.what;
  }
}

// Its events are read after the clock's share of the step, so a hurt at twice the pace is over on
// the 46th step, as the partner boss's is.
TEST(Hurt, EndsOnTheSameStepsAtEitherPaceAndNeverForADyingBoss) {
  struct Case {
    double pace;
    int consequenceAt, overAt;
    double timerWhenOver;
  };
  for (const Case c : {Case{1, 60, 90, 45}, Case{2, 31, 46, 46}}) {
    FightDriver play{LVLCLASSIC};
    const Game& game = play.game();
    Hurt hurt{c.pace}, dying{c.pace};
    hurt.strike();
    dying.strike();
    std::vector<int> consequences, overs;
    for (int step = 1; step <= 200; ++step) {
      switch (hurt.step(game, false)) {
        case Hurt::Event::consequence: consequences.push_back(step); break;
        case Hurt::Event::over:
          overs.push_back(step);
          EXPECT_EQ(hurt.hurtTimer(), c.timerWhenOver) << c.pace;
          hurt.recover();
          break;
        case Hurt::Event::none: break;
      }
      EXPECT_NE(dying.step(game, true), Hurt::Event::over) << c.pace;
    }
    EXPECT_THAT(consequences, testing::ElementsAre(c.consequenceAt)) << c.pace;
    EXPECT_THAT(overs, testing::ElementsAre(c.overAt)) << c.pace;
    EXPECT_FALSE(hurt.isHurt());
  }
}

}  // namespace
}  // namespace talven
