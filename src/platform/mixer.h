#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound_bank.h"
#include "platform/sounds.h"
#include "platform/voice.h"

namespace talven {

// Plays the baked sounds. Time passes either in `mix`, which an audio device calls from its own
// thread, or in `advance`, which decodes nothing; positions and endings are the same in both.
class Mixer {
 public:
  static constexpr int sampleRate = soundRate;
  static constexpr int channels = soundChannels;
  static constexpr int maxVoices = 64;

  // Throws std::runtime_error, naming the file, when the sounds are missing or damaged.
  explicit Mixer(const std::filesystem::path& dataDir);

  struct Options {
    int priority = 0;  // when voices run out, the lowest goes first
    bool loop = false;
    double gain = 1;
  };
  Voice play(Sound sound, Options options);

  void stop(Voice voice);
  void stop(Sound sound);
  void stopAll();

  bool isPlaying(Voice voice) const;
  bool isPlaying(Sound sound) const;

  // Moves the gain linearly to `gain` over `milliseconds`, or at once.
  void setGain(Voice voice, double gain, double milliseconds = 0);
  double gain(Voice voice) const;

  // In seconds. An ended voice is at 0.
  double position(Voice voice) const;
  void setPosition(Voice voice, double seconds);
  double length(Sound sound) const;

  // Fills `out` with interleaved frames.
  void mix(std::span<float> out);
  void advance(int frames);

  // Told of every sound that starts.
  std::function<void(Sound)> onPlay;

 private:
  struct Playing {
    Voice voice;
    Sound sound;
    int priority;
    bool loop;
    bool doubled;  // starts together with its twin, and is not mixed
    std::int64_t frames;
    std::int64_t frame = 0;
    double gain;
    double targetGain;
    std::int64_t fadeFrames = 0;  // left until `targetGain`
    // The gain that the last mixed block ended on. The next glides from it, so nothing clicks.
    std::optional<float> heardGain;
    std::unique_ptr<SoundStream> stream;  // opened when first heard

    void advance(int count);
    bool ended() const { return frame >= frames; }
    bool silent() const { return gain <= 0 && targetGain <= 0; }
  };

  bool wouldDouble(Sound sound, Options options) const;
  void freeOneVoice();
  template <class Test>
  void stopIf(Test test);
  void mixBlock(std::span<float> out);
  void mixVoice(Playing& playing, std::span<float> out);
  void limit(std::span<float> out);

  const SoundBank bank_;
  mutable std::mutex mutex_;
  std::vector<Playing> voices_;    // oldest first
  std::vector<Playing> stopping_;  // heard for one more block, while they fade out
  std::uint32_t voicesStarted_ = 0;
  Voice currentMusic_ = Voice::none;
  float limiterGain_ = 1;
};

}  // namespace talven
