/*
 * Calls the game's music and sound functions on a bare game and reads what came of them from the
 * headless platform. headless.sounds lists the sounds started, in order, and the mixer tells the
 * gain and whether a sound still plays.
 */
#include "foundation/audio.h"

#include <gmock/gmock.h>

#include "support/bare_game.h"

namespace talven {
namespace {

using testing::ElementsAre;

struct Audio : testing::Test, BareGame {
  Mixer& mixer = headless.mixer;

  // The host gets the volumes first; the refreshes then carry them into the game.
  void setVolumes(double music, double effects) {
    headless.host.pellix_set_music_volume(music);
    headless.host.pellix_set_fx_volume(effects);
    refreshMusicVolume(game, 0);
    refreshSoundVolume(game, 0);
  }
};

TEST_F(Audio, TheTrackFollowsRoomCoreAndLevel) {
  const struct {
    RoomId room;
    CoreKind core;
    int level;
    Sound track;
  } cases[] = {
      {rmHome, LVLDUETS, 3, sndMusicHome},         {rmGame, LVLDUETS, 3, sndMusicDuets},
      {rmGame, LVLDUETS, 11, sndMusicBoss},        {rmGame, LVLINVERT, 11, sndMusicBoss3},
      {rmGame, LVLREVERSE, 1, sndMusicReverse},    {rmWinLevel, LVLREVERSE, 1, sndWinSongClassic},
      {rmCutscene, LVLCOLOR, 10, sndWinSongColor}, {rmEnd, LVLCLASSIC, 0, sndMusicEnd}};
  for (const auto& c : cases) {
    game.stage.room = c.room;
    game.core = c.core;
    game.level = c.level;
    headless.sounds.clear();
    playMusic(game);
    // The second call must not start the track again, so one entry is expected. The cases share
    // one game, and each new track has to replace the last.
    playMusic(game);
    EXPECT_THAT(headless.sounds, ElementsAre(c.track));
  }
}

TEST_F(Audio, AVolumeChangeReachesThePlayingTrackButNotAFadedOne) {
  playMusic(game);
  setVolumes(0.5, 1);
  EXPECT_FLOAT_EQ(mixer.gain(game.audio.audio), 0.5);

  stopMusic(game);
  // A second's worth of samples lets the fade run out. The volume set afterwards must not make the
  // stopped track audible.
  mixer.advance(Mixer::sampleRate);
  setVolumes(0.8, 1);
  EXPECT_EQ(mixer.gain(game.audio.audio), 0);
}

TEST_F(Audio, WithEffectsOffOnlyLoopsStartAndTheyCanBeStopped) {
  setVolumes(0, 0);
  playSound(game, sndLand);
  playSoundLoop(game, sndRumble);
  EXPECT_THAT(headless.sounds, ElementsAre(sndRumble));
  stopSound(game, sndRumble);
  EXPECT_FALSE(mixer.isPlaying(sndRumble));
}

TEST_F(Audio, ADuetJumpsWithBothVoices) {
  game.cast = {.GENDER = 1, .GENDER2 = 0};
  game.core = LVLDUETS;
  playJumpSound(game);
  using testing::AnyOf;
  // Which of its four variants a voice takes is left open, but the order is not: exhale, inhale,
  // step.
  EXPECT_THAT(headless.sounds,
              ElementsAre(AnyOf(sndExhaleF0, sndExhaleF1, sndExhaleF2, sndExhaleF3),
                          AnyOf(sndInhale0, sndInhale1, sndInhale2, sndInhale3), sndStep0));
}

}  // namespace
}  // namespace talven
