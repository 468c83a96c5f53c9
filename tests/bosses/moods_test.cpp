#include "bosses/moods.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace talven
