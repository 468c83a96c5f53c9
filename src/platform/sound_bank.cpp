/*
 * Checks a folder of baked sounds against its index and opens them as streams of floats. The
 * constructor reads the index once and refuses a wrong name, length or file size, after which open
 * picks a kind of stream by the file's extension. Both kinds read on from where they stopped and
 * seek only when asked for another frame.
 */
#include "platform/sound_bank.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace talven {
namespace {

class EffectStream final : public SoundStream {
 public:
  explicit EffectStream(const std::filesystem::path& path) : file_(path, std::ios::binary) {}

  void read(std::int64_t frame, std::span<float> out) override {
    // Frame 1000 starts at byte 4000: two channels of two bytes each.
    if (frame != next_) file_.seekg(frame * soundChannels * sizeof(std::int16_t));
    next_ = frame + std::ssize(out) / soundChannels;
    for (float& sample : out) {
      // Starting from 0 makes a failed read silent.
      std::int16_t value = 0;
      file_.read(reinterpret_cast<char*>(&value), sizeof value);
      sample = value / 32768.0F;
    }
  }

 private:
  std::ifstream file_;
  std::int64_t next_ = 0;
};

class MusicStream final : public SoundStream {
 public:
  explicit MusicStream(const std::filesystem::path& path)
      : open_(ov_fopen(path.c_str(), &file_) == 0) {}
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;
  ~MusicStream() override {
    if (open_) ov_clear(&file_);
  }

  void read(std::int64_t frame, std::span<float> out) override {
    // Silence comes first, so that each early return leaves the rest of it silent.
    std::ranges::fill(out, 0.0F);
    if (!open_ || (ov_pcm_tell(&file_) != frame && ov_pcm_seek(&file_, frame) != 0)) return;
    for (auto sample = out.begin(); sample != out.end();) {
      float** planes = nullptr;
      const int wanted = static_cast<int>(out.end() - sample) / soundChannels;
      // This may give fewer frames than wanted, hence the loop.
      const long got = ov_read_float(&file_, &planes, wanted, nullptr);
      if (got <= 0 || ov_info(&file_, -1)->channels != soundChannels) return;
      for (long i = 0; i < got; ++i)
        for (int channel = 0; channel < soundChannels; ++channel) *sample++ = planes[channel][i];
    }
  }

 private:
  // It has to come before open_, whose initializer fills it.
  OggVorbis_File file_{};
  bool open_;
};

[[noreturn]] void reject(const std::filesystem::path& path) {
  throw std::runtime_error("The sound file " + path.string() + " is missing or damaged.");
}

}  // namespace

SoundBank::SoundBank(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::ifstream index(folder_ / soundIndexName);
  for (std::size_t i = 0; i < soundCount; ++i) {
    auto& [file, frames] = entries_[i];
    std::uintmax_t bytes = 0;
    index >> file >> frames >> bytes;
    // The name up to its first dot must match, so lines out of order are refused.
    if (!index || frames <= 0 || file.substr(0, file.find('.')) != soundNames[i])
      reject(folder_ / soundIndexName);
    std::error_code error;
    // With an error code passed in, a missing file gives the largest value instead of throwing,
    // and so fails the comparison.
    if (std::filesystem::file_size(folder_ / file, error) != bytes) reject(folder_ / file);
  }
}

std::unique_ptr<SoundStream> SoundBank::open(Sound sound) const {
  const std::filesystem::path path = folder_ / entry(sound).file;
  if (isMusic(sound)) return std::make_unique<MusicStream>(path);
  return std::make_unique<EffectStream>(path);
}

}  // namespace talven
