/*
 * Drives the real mixer on the game's sound files without an audio device. Tests start voices,
 * move time forward with mix or advance, and then compare positions, gains or the samples
 * themselves. Exact sample comparison is used where two routes must sound identical, and peaks
 * where loudness or silence matters. The remaining tests cover which voice gives way when all are
 * taken, use from two threads, and errors in the sound files.
 */
#include "platform/mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>

#include "support/temp_dir.h"

namespace talven {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * Mixer::sampleRate)); }

Samples listen(Mixer& mixer, double seconds) {
  // The buffer is counted in samples, one per channel for each frame, whereas advance takes
  // frames.
  Samples samples(framesIn(seconds) * Mixer::channels);
  mixer.mix(samples);
  return samples;
}

float peak(const Samples& samples) {
  // Needs a non-empty range. The lowest sample is negated so that a swing below zero counts as
  // much as one above.
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

struct MixerTest : testing::Test {
  Mixer mixer{TALVEN_DATA_DIR};
};

TEST_F(MixerTest, TimePassesAlikeHeardOrNot) {
  for (const bool heard : {false, true}) {
    SCOPED_TRACE(heard);
    const auto wait = [&](double seconds) {
      // The cast to void gives both branches of the conditional the same type.
      heard ? void(listen(mixer, seconds)) : mixer.advance(framesIn(seconds));
    };
    const Voice once = mixer.play(sndLand, {});
    const Voice loop = mixer.play(sndLand, {.loop = true});
    const double length = mixer.length(sndLand);
    // The fade runs evenly over 200 milliseconds, so 0.1 seconds later the gain is halfway between
    // 1 and 0.5, at 0.75.
    mixer.setGain(loop, 0.5, 200);

    wait(0.1);
    EXPECT_DOUBLE_EQ(mixer.position(once), 0.1);
    EXPECT_NEAR(mixer.gain(loop), 0.75, 1e-9);

    // In all 0.1 seconds more than the length has now passed, so the loop has wrapped to 0.1 while
    // the single play has ended and reports 0.
    wait(length);
    EXPECT_FALSE(mixer.isPlaying(once));
    EXPECT_EQ(mixer.position(once), 0);
    EXPECT_DOUBLE_EQ(mixer.position(loop), 0.1);
    EXPECT_EQ(mixer.gain(loop), 0.5);
  }
}

TEST_F(MixerTest, StopsByVoiceBySoundOrAll) {
  const Voice first = mixer.play(sndChime, {});
  const Voice second = mixer.play(sndChime, {});
  const Voice music = mixer.play(sndMusicHome, {});

  mixer.stop(first);
  // An order to a stopped voice must do nothing, and must not reach the other voice playing the
  // same sound.
  mixer.setGain(first, 0.5);
  EXPECT_FALSE(mixer.isPlaying(first));
  EXPECT_EQ(mixer.gain(second), 1);

  mixer.stop(sndChime);
  EXPECT_FALSE(mixer.isPlaying(sndChime));
  EXPECT_TRUE(mixer.isPlaying(music));

  mixer.stopAll();
  EXPECT_FALSE(mixer.isPlaying(music));
  // Nothing was mixed before the stop, so there is no sound to fade and silence is immediate.
  EXPECT_EQ(peak(listen(mixer, 0.01)), 0);
}

TEST_F(MixerTest, AStoppedSoundFadesOutInsteadOfClicking) {
  mixer.play(sndDoor, {.loop = true});
  listen(mixer, 0.5);
  mixer.stopAll();
  // These five milliseconds hold the whole fade: still audible at first, close to zero at the end,
  // and silent in the block after.
  const Samples tail = listen(mixer, 0.005);
  EXPECT_GT(peak(tail), 0.01);
  EXPECT_NEAR(tail.back(), 0, 0.002);
  EXPECT_EQ(peak(listen(mixer, 0.005)), 0);
}

TEST_F(MixerTest, ATrackSoundsTheSameHoweverItReachedItsPosition) {
  // Each call uses a new mixer, brings the track to two seconds and sets the same gain. The next
  // 0.01 seconds are thrown away so the gain change can settle before the compared samples begin.
  const auto fromTwoSeconds = [&](double gain, auto getThere) {
    Mixer fresh(TALVEN_DATA_DIR);
    const Voice voice = fresh.play(sndMusicClassic, {.loop = true, .gain = gain});
    getThere(fresh, voice);
    fresh.setGain(voice, 0.5);
    listen(fresh, 0.01);
    return listen(fresh, 0.1);
  };
  const auto wait = [](Mixer& it, Voice) { listen(it, 2); };
  const Samples played = fromTwoSeconds(0.5, wait);
  EXPECT_GT(peak(played), 0.01);
  // A track started at gain 0 has to keep its place while silent.
  EXPECT_EQ(fromTwoSeconds(0, wait), played);
  EXPECT_EQ(fromTwoSeconds(0.5, [](Mixer& it, Voice voice) { it.setPosition(voice, 2); }), played);
  EXPECT_EQ(fromTwoSeconds(0.5,
                           [](Mixer& it, Voice voice) {
                             // One second before the end plus three seconds of play wraps the loop
                             // round to second two.
                             it.setPosition(voice, it.length(sndMusicClassic) - 1);
                             listen(it, 3);
                           }),
            played);
}

TEST_F(MixerTest, APositionPastTheEndWrapsALoopAndEndsAnythingElse) {
  const Voice loop = mixer.play(sndMusicHome, {.loop = true});
  const Voice once = mixer.play(sndMusicHome, {});
  for (const Voice voice : {loop, once}) mixer.setPosition(voice, mixer.length(sndMusicHome) + 3);
  EXPECT_DOUBLE_EQ(mixer.position(loop), 3);
  EXPECT_FALSE(mixer.isPlaying(once));
}

TEST_F(MixerTest, FadedTracksMakeRoomFirstAndTheCurrentTrackNever) {
  const Voice waitingRumble = mixer.play(sndRumble, {.priority = 10, .loop = true, .gain = 0});
  const Voice unimportant = mixer.play(sndDoor, {.priority = 0, .loop = true});
  Voice music = Voice::none;
  // Starts three times as many tracks as there are voices, fading the previous one each time. On
  // the first pass music is still Voice::none, which setGain must accept. The faded tracks have to
  // give way before the door, although its priority is lower.
  for (int i = 0; i < 3 * Mixer::maxVoices; ++i) {
    mixer.setGain(music, 0);
    music = mixer.play(sndMusicHome, {.priority = 1, .loop = true});
  }
  EXPECT_TRUE(mixer.isPlaying(waitingRumble));
  EXPECT_TRUE(mixer.isPlaying(unimportant));

  mixer.setGain(music, 0);
  // Enough important sounds to claim every voice: the door is dropped, but the latest track stays
  // even at gain 0.
  for (int i = 0; i < Mixer::maxVoices; ++i) mixer.play(sndChime, {.priority = 10});
  EXPECT_FALSE(mixer.isPlaying(unimportant));
  EXPECT_TRUE(mixer.isPlaying(music));
}

TEST_F(MixerTest, CopiesOfAnEffectThatStartTogetherSoundAsOne) {
  mixer.play(sndBossSpike, {});
  const Samples one = listen(mixer, 1);
  // No time passes between these starts, so all six begin on the same frame and must not add up to
  // a louder sound.
  for (int i = 0; i < 6; ++i) mixer.play(sndBossSpike, {});
  EXPECT_EQ(listen(mixer, 1), one);
}

TEST_F(MixerTest, APileOfSoundsDoesNotClip) {
  for (int i = 0; i < 30; ++i) {
    mixer.play(sndCrash, {});
    // One frame between starts keeps the copies from counting as simultaneous, so they really pile
    // up.
    mixer.advance(1);
  }
  // The lower bound makes sure the pile is loud enough for the test to mean something.
  EXPECT_THAT(peak(listen(mixer, 0.3)), testing::AllOf(testing::Gt(0.8), testing::Lt(1)));
}

TEST_F(MixerTest, TakesOrdersWhileAnotherThreadMixes) {
  const Voice music = mixer.play(sndMusicHome, {.loop = true});
  {
    // Mixes 200 blocks of 0.01 seconds, two seconds in all. The thread joins at the end of this
    // block, so the final position is exact.
    const std::jthread device([&] {
      for (int i = 0; i < 200; ++i) listen(mixer, 0.01);
    });
    // Orders are given until the track passes one second, which keeps both threads busy at once.
    while (mixer.position(music) < 1) {
      mixer.setGain(mixer.play(sndStep0, {}), 0.5, 10);
      mixer.stop(sndStep0);
      std::this_thread::yield();
    }
  }
  EXPECT_DOUBLE_EQ(mixer.position(music), 2);
}

TEST(MixerData, NamesTheFileThatIsMissingOrDamaged) {
  const TempDir data;
  const fs::path sounds = data.path() / "sounds";
  const auto expectNamed = [&](const char* file) {
    EXPECT_THAT([&] { Mixer{data.path()}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file)));
  };
  // The folder is still empty, so the index is the first file missed.
  expectNamed(soundIndexName);

  fs::create_directory(sounds);
  // Links stand in for the real files, so removing one leaves the game's data alone.
  for (const auto& file : fs::directory_iterator(TALVEN_DATA_DIR "/sounds"))
    fs::create_symlink(file, sounds / file.path().filename());
  fs::remove(sounds / "sndFinal.ogg");
  expectNamed("sndFinal.ogg");
  // The link had to be removed first, or this would write through it into the real file. The
  // temporary stream closes at the end of the statement, before the mixer reads.
  std::ofstream(sounds / "sndFinal.ogg") << "cut short";
  expectNamed("sndFinal.ogg");
}

}  // namespace
}  // namespace talven
