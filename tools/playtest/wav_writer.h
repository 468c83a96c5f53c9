#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace talven {

// Writes the mixer's output as a 16-bit WAV file, which is whole after every call. Throws
// std::runtime_error when the file cannot be written.
class WavWriter {
 public:
  explicit WavWriter(const std::string& path);

  void append(std::span<const float> samples);

 private:
  void finishFile();

  std::string path_;
  std::ofstream file_;
  std::uint32_t dataBytes_ = 0;
};

}  // namespace talven
