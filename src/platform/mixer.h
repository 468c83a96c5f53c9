#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/sounds.h"

namespace talven {

// One playing of a sound. It may outlive the playing: calls on an ended voice do nothing.
enum class Voice : std::uint32_t { none = 0 };

// Plays the baked sounds. Time passes either in `mix`, which an audio device calls from its own
// thread, or in `advance`, which decodes nothing; positions and endings are the same in both.
class Mixer {
 public:
  static constexpr int sampleRate = 44100;
  static constexpr int channels = 2;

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
};

}  // namespace talven
