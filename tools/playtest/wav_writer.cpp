/*
 * Writes float samples as 16-bit PCM behind a WAV header that is rewritten after each append. The
 * header has the same length whatever the sizes in it, so it can be replaced in place while the
 * samples stay where they are.
 */
#include "playtest/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/mixer.h"

namespace talven {
namespace {

constexpr int sampleBytes = 2;
constexpr int frameBytes = sampleBytes * Mixer::channels;

std::string littleEndian(std::uint32_t value, int size) {
  std::string bytes;
  // Lowest byte first, as WAV wants: 300 in 2 bytes gives 44, then 1.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string header(std::uint32_t dataBytes) {
  constexpr int integerPcm = 1;
  const std::string format = littleEndian(integerPcm, 2) + littleEndian(Mixer::channels, 2) +
                             littleEndian(Mixer::sampleRate, 4) +
                             littleEndian(Mixer::sampleRate * frameBytes, 4) +
                             littleEndian(frameBytes, 2) + littleEndian(8 * sampleBytes, 2);
  const std::string chunks =
      "WAVEfmt " + littleEndian(format.size(), 4) + format + "data" + littleEndian(dataBytes, 4);
  // The RIFF size counts what follows it: 36 bytes of chunks plus the samples. The whole header is
  // 44 bytes.
  return "RIFF" + littleEndian(chunks.size() + dataBytes, 4) + chunks;
}

}  // namespace

WavWriter::WavWriter(const std::string& path) : path_(path), file_(path, std::ios::binary) {
  finishFile();
}

void WavWriter::append(std::span<const float> samples) {
  // Louder samples are cut off at full scale. A negative one wraps to two's complement on its way
  // to unsigned: -1 gives -32767, stored as the bytes 01 80 in hexadecimal.
  for (const float sample : samples)
    file_ << littleEndian(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767), sampleBytes);
  dataBytes_ += samples.size() * sampleBytes;
  finishFile();
}

void WavWriter::finishFile() {
  file_.seekp(0) << header(dataBytes_);
  // Going back to the end puts the next samples after the last ones. The stream stays failed once
  // it has failed, so this one test also catches a failed opening or an earlier failed write.
  if (!file_.seekp(0, std::ios::end).flush()) throw std::runtime_error("cannot write " + path_);
}

}  // namespace talven
