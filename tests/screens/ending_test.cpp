/*
 * Plays the ending and the credits step by step and checks when they move on, what is heard and
 * what is kept. The scene tests wait for a phase, a sound or a room. A wait returns the steps it
 * took from the point where the one before it stopped, so the order of the waits is part of the
 * expected numbers. The credits tests start in rmEnd and mostly follow it to rmIntro.
 */
#include <gmock/gmock.h>

#include "foundation/audio.h"
#include "screens/ending/final_scene.h"
#include "screens/scene_session.h"
#include "support/texts_shown.h"

namespace talven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Phase = objFinalScene::Phase;

struct FinalScene : testing::Test {
  Phase phase() { return session.room<objFinalScene>().scenePhase(); }

  // Draws now and then on the way.
  int stepsUntil(Phase wanted) {
    return session.stepsUntil([&] {
      if (session.game().stage.steps % 50 == 0) textsShown(session);
      return phase() == wanted;
    });
  }

  void tap(int times) {
    for (int i = 0; i < times; ++i) session.tap({10, 10});
  }

  SceneSession session{atRoom(rmFinalScene, 5, 1)};
};

TEST_F(FinalScene, KeepsTimeWithItsTrackAndWaitsForNinePresses) {
  EXPECT_EQ(session.game().stage.background, session.game().palette.color2);
  EXPECT_EQ(session.stepsUntil(sndFinal), 90);
  EXPECT_EQ(stepsUntil(Phase::nesting), 31);
  // These presses come too early to count: with them the eight further down would make eleven, yet
  // the scene still waits there for a ninth.
  tap(3);

  // Where the track turns, in seconds.
  const std::pair<Phase, double> turns[] = {{Phase::shrinkingSquares, 17.6},
                                            {Phase::straightening, 46.9},
                                            {Phase::receding, 66.4},
                                            {Phase::coloring, 88.6},
                                            {Phase::parting, 104.6}};
  for (const auto& [next, seconds] : turns) {
    stepsUntil(next);
    EXPECT_NEAR(musicPosition(session.game()), seconds, 0.1);
  }

  stepsUntil(Phase::breaking);
  EXPECT_FALSE(session.headless().mixer.isPlaying(sndDoorRumble));
  tap(8);
  session.step(1000);
  EXPECT_EQ(phase(), Phase::breaking);
  EXPECT_EQ(session.musicGain(), 0);
  tap(1);
  EXPECT_LT(stepsUntil(Phase::streaming), 60);
  // One crash for each press while breaking, and none for the three early ones.
  EXPECT_EQ(session.timesHeard(sndCrash), 9);
  EXPECT_EQ(session.musicGain(), 1);
}

TEST_F(FinalScene, IsSilentWithTheMusicOffAndStillEndsOnTheLastBeat) {
  session.volume(0, 1);
  session.stepsUntil(sndFinal);
  EXPECT_EQ(session.musicGain(), 0);
  stepsUntil(Phase::breaking);
  tap(9);
  session.stepsUntil(sndRainbow);
  EXPECT_EQ(session.musicGain(), 0);
  // Muting leaves the timing alone. At 60 steps a second 111.956 s are 6717.4 steps, so 6717 and
  // 6718 both pass.
  EXPECT_NEAR(session.stepsUntil(rmEnd), 111.956 * stepsPerSecond, 1);
}

TEST_F(FinalScene, EndsWithoutItsTrackToo) {
  stepsUntil(Phase::breaking);
  tap(9);
  session.stepsUntil(sndRainbow);
  stopAllAudio(session.game());
  // A phase that is never reached gives -1 and fails here too.
  EXPECT_GT(stepsUntil(Phase::resting), 0);
  EXPECT_EQ(session.stepsUntil(rmEnd), 241);
}

TEST(Credits, LightUpRollAndLeadToTheIntroWithTheGameWon) {
  SceneSession session(atRoom(rmEnd));
  const Game& game = session.game();
  EXPECT_EQ(session.stepsUntil(sndMusicEnd), 184);
  EXPECT_EQ(session.stepsUntil([&] { return game.stage.background == game.palette.color2; }), 6);
  EXPECT_THAT(textsShown(session), Contains(game.thanks.back()));
  session.hold(Key::up);
  session.step(500);
  session.release(Key::up);
  // The count starts after 500 steps of holding up. The sum for the hurried run takes it as the
  // length of the whole roll, so up has to keep the credits at their start.
  const int unhurried = session.stepsUntil(rmIntro);

  SceneSession hurried(atRoom(rmEnd));
  hurried.touch(0, {10, 10});
  // The finger stays down throughout, but shortens neither the 184 + 6 steps of lighting up nor
  // the next 150. The roll itself runs five times as fast, rounded up to whole steps: 1001 would
  // become 201.
  EXPECT_EQ(hurried.stepsUntil(rmIntro), 190 + 150 + (unhurried + 4) / 5);
  hurried.restart();
  EXPECT_TRUE(hurried.game().progress.won);
  EXPECT_TRUE(hurried.game().progress.begun);
}

// Screens of 16:9 and wider roll the credits in the fewest steps. Their song is written to have
// rung out by then.
TEST(Credits, TheirSongEndsByItselfBeforeTheShortestRoll) {
  for (const Vec2 display : {Vec2{1136, 640}, Vec2{2400, 1080}}) {
    SceneSession session(atRoom(rmEnd), {.display = display});
    const Mixer& mixer = session.headless().mixer;
    session.stepsUntil(sndMusicEnd);
    const int song = session.stepsUntil([&] { return !mixer.isPlaying(sndMusicEnd); });
    // Still being in the room shows that the song was not cut off by leaving it.
    EXPECT_EQ(session.roomId(), rmEnd);
    EXPECT_EQ(song + session.stepsUntil(rmIntro), 1627);  // 27.1 s
  }
}

TEST(Credits, EscapeStartsTheStoryOver) {
  SceneSession session(atRoom(rmEnd, 5, 1));
  session.press(Key::escape);
  session.step();
  EXPECT_EQ(session.roomId(), rmIntro);
  EXPECT_FALSE(session.game().progress.begun);
  EXPECT_EQ(session.game().core, LVLCLASSIC);
  EXPECT_EQ(session.game().level, 0);
}

TEST(Credits, ASpeedRunShowsItsTimesAndKeepsTheBest) {
  // Times count thirty to the second, so 900 reads 00:30.00. With no best time yet, the run
  // becomes the best; an equal time is not a new best.
  const struct {
    std::optional<double> before;
    double after;
    bool newBest;
  } cases[] = {{{}, 900, true}, {901, 900, true}, {900, 900, false}, {899, 899, false}};
  for (const auto& c : cases) {
    SceneSession session(atRoom(rmEnd), [&](Game& game) {
      game.progress.bestTime = c.before;
      game.speedRun = {.speedRun = true, .time = 900};
      // Shown as 1.1: the first index is counted from one, the second is shown as it is, except
      // that 11 appears as an exclamation mark. The two times add up to the 900 of the run.
      game.speedRun.speedTime[0][1] = 300;
      game.speedRun.speedTime[4][11] = 600;
    });
    auto texts = textsShown(session);
    // Taking the label out leaves the same four texts to compare in all the cases.
    EXPECT_EQ(std::erase(texts, "(new best)") == 1, c.newBest);
    EXPECT_THAT(texts, ElementsAre("speedrun complete", "your time", "00:30.00",
                                   "1.1: 00:10.00#5.!: 00:20.00#"));
    session.restart();
    EXPECT_EQ(session.game().progress.bestTime, c.after);
  }
}

}  // namespace
}  // namespace talven
