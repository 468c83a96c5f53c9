#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/sound_format.h"
#include "platform/sounds.h"

namespace talven {

// Reads one baked sound from its file, a piece at a time.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // Fills `out` with the frames from `frame` on. What cannot be read is silence.
  virtual void read(std::int64_t frame, std::span<float> out) = 0;
};

// The baked sounds of one folder. Their lengths come from an index, so a game that nobody hears
// never opens a sound.
class SoundBank {
 public:
  // Throws std::runtime_error, naming the file, when one is missing or has the wrong size.
  explicit SoundBank(std::filesystem::path folder);

  std::int64_t frames(Sound sound) const { return entry(sound).frames; }
  bool isMusic(Sound sound) const { return entry(sound).file.ends_with(musicExtension); }
  std::unique_ptr<SoundStream> open(Sound sound) const;

 private:
  struct Entry {
    std::string file;
    std::int64_t frames = 0;
  };
  const Entry& entry(Sound sound) const { return entries_[static_cast<std::size_t>(sound)]; }

  std::filesystem::path folder_;
  std::array<Entry, soundCount> entries_;
};

}  // namespace talven
