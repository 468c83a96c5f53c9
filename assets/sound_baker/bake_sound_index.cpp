// Lists the length of every sound that the game names, and fails if one was not baked.

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/sound_format.h"
#include "platform/sounds.h"
#include "sound_baker/run_baker.h"

namespace talven {
namespace {

namespace fs = std::filesystem;

std::int64_t framesOf(const fs::path& path) {
  // An effect is bare 16-bit samples without a header, so its size alone gives the frames: with
  // two channels, 4000 bytes are 1000 frames.
  if (path.extension() == effectExtension)
    return fs::file_size(path) / (soundChannels * sizeof(std::int16_t));
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("cannot read " + path.string());
  // The -1 asks for the total of the whole file, not of one logical stream.
  const std::int64_t frames = ov_pcm_total(&file, -1);
  ov_clear(&file);
  return frames;
}

void bake(const Arguments& arguments) {
  if (arguments.size() != 1) throw std::runtime_error("usage: FOLDER");
  const fs::path folder = arguments[0];
  std::string lines;
  for (const std::string_view name : soundNames) {
    fs::path path = (folder / name).replace_extension(musicExtension);
    // Music is looked for first, so a name that has both files is listed as music.
    if (!fs::exists(path)) path.replace_extension(effectExtension);
    if (!fs::exists(path)) throw std::runtime_error(std::string(name) + " has no score or patch");
    // A line holds the file name, the frames and the bytes.
    lines += path.filename().string() + " " + std::to_string(framesOf(path)) + " " +
             std::to_string(fs::file_size(path)) + "\n";
  }
  // The index is opened only once every sound has been found, so a missing one leaves the old
  // index as it was.
  std::ofstream index(folder / soundIndexName);
  if (!(index << lines << std::flush)) throw std::runtime_error("cannot write the index");
}

}  // namespace
}  // namespace talven

int main(int argc, char** argv) { return talven::runBaker(argc, argv, talven::bake); }
