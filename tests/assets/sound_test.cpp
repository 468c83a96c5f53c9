// What can be known of every baked sound without hearing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/sound_bank.h"

namespace talven {
namespace {

struct Expectation {
  std::string_view prefix;
  bool loops;
  double shortest;  // seconds
  double longest;
  // Where a rule stops the sound, or a piece must be over before one does: from this many seconds
  // on it has died away, every 20 ms lying 30 dB below its loudest 20 ms and under -45 dBFS.
  std::optional<double> quietFrom = {};
};

// The first row whose prefix fits. The credits stop sndMusicEnd 27.1 s after it starts on screens
// of 16:9 and wider, and the fights stop sndBossWake 0.72 s and 0.83 s after it starts.
constexpr Expectation expectations[] = {
    {"sndMusicEnd", false, 24, 27.1, 23.5},
    {"sndBossWake", false, 0.03, 6, 0.7},
    {"sndMusicHome", true, 45, 120},
    {"sndMusicBoss", true, 45, 120},
    {"sndMusicReverse", true, 45, 120},
    {"sndMusic", true, 75, 120},
    {"sndVorlMusic", true, 45, 120},
    {"sndWinSong", false, 15, 25},
    {"sndFinal", false, 125, 125},
    {"sndRainbow", false, 116, 116},
    {"sndBoss2", true, 1, 5},
    {"sndBossCry", true, 1, 5},
    {"sndBossIdle", true, 1, 5},
    {"sndDoor", true, 1, 5},
    {"sndRumble", true, 1, 5},
    {"sndStep", false, 0.03, 0.3},
    {"sndInhale", false, 0.03, 0.3},
    {"sndExhale", false, 0.03, 0.3},
    {"sndHighlight", false, 0.03, 0.3},
    {"sndCount", false, 0.03, 0.3},
    {"snd", false, 0.03, 6},
};

struct Levels {
  double peak = 0;
  double mean = 0;
  double rms = 0;
};

Levels measure(std::span<const float> samples) {
  double peak = 0, sum = 0, squares = 0;
  // Plain pointers and operators: this runs unoptimised over half an hour of music.
  for (const float *it = samples.data(), *end = it + samples.size(); it != end; ++it) {
    const double square = *it * *it;
    if (square > peak) peak = square;
    sum += *it;
    squares += square;
  }
  const auto count = static_cast<double>(samples.size());
  return {std::sqrt(peak), sum / count, std::sqrt(squares / count)};
}

std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(seconds * soundRate) * soundChannels;
}

// The RMS of the loudest 20 ms, looked for in steps of 10 ms.
double loudest20ms(std::span<const float> samples) {
  const std::size_t window = samplesIn(0.02);
  double loudest = 0;
  for (std::size_t first = 0; first + window <= samples.size(); first += window / 2)
    loudest = std::max(loudest, measure(samples.subspan(first, window)).rms);
  return loudest;
}

// A click is a step across the seam that stands out from the steps beside it.
void expectNoSeam(std::span<const float> samples) {
  constexpr std::size_t near = 200;
  std::vector<float> seam(samples.end() - near, samples.end());
  seam.insert(seam.end(), samples.begin(), samples.begin() + near);
  float across = 0, beside = 0;
  for (std::size_t i = soundChannels; i < seam.size(); ++i) {
    float& largest = i >= near && i < near + soundChannels ? across : beside;
    largest = std::max(largest, std::abs(seam[i] - seam[i - soundChannels]));
  }
  EXPECT_LT(across, 1.5 * beside + 0.003);

  const double rms = measure(samples).rms;
  EXPECT_GT(measure(samples.first(samplesIn(0.1))).rms, rms / 5);
  EXPECT_GT(measure(samples.last(samplesIn(0.1))).rms, rms / 5);
}

struct BakedSound : testing::TestWithParam<std::size_t> {};

TEST_P(BakedSound, IsCleanAndOfTheRightLength) {
  const auto sound = static_cast<Sound>(GetParam());
  const Expectation expected = *std::ranges::find_if(
      expectations, [&](const Expectation& it) { return nameOf(sound).starts_with(it.prefix); });
  const SoundBank bank(TALVEN_DATA_DIR "/sounds");
  const double seconds = static_cast<double>(bank.frames(sound)) / soundRate;
  EXPECT_GE(seconds, expected.shortest);
  EXPECT_LE(seconds, expected.longest);

  std::vector<float> decoded(bank.frames(sound) * soundChannels);
  bank.open(sound)->read(0, decoded);
  const std::span<const float> samples = decoded;
  const Levels levels = measure(samples);
  EXPECT_GT(levels.rms, bank.isMusic(sound) ? 0.06 : 0.005);
  EXPECT_LT(levels.peak, std::pow(10, -1.0 / 20));
  EXPECT_NEAR(levels.mean, 0, 0.001);

  if (expected.loops) {
    expectNoSeam(samples);
  } else {
    EXPECT_LT(measure(samples.first(soundChannels)).peak, 0.01);
    EXPECT_LT(measure(samples.last(samplesIn(0.005))).peak, 0.002);
  }

  if (expected.quietFrom) {
    const std::size_t from = std::min(samplesIn(*expected.quietFrom), samples.size());
    const double left = loudest20ms(samples.subspan(from));
    EXPECT_LT(left, loudest20ms(samples) * std::pow(10, -30.0 / 20));
    EXPECT_LT(left, std::pow(10, -45.0 / 20));
  }
}

INSTANTIATE_TEST_SUITE_P(, BakedSound, testing::Range(std::size_t{0}, soundCount),
                         [](const auto& test) { return std::string(soundNames[test.param]); });

}  // namespace
}  // namespace talven
