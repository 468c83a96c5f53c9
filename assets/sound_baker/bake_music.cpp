// The two steps of render_track.sh that are our own: before abc2midi and after fluidsynth.

#include <fstream>
#include <stdexcept>

#include "sound_baker/arranger.h"
#include "sound_baker/mastering.h"
#include "sound_baker/run_baker.h"

namespace talven {
namespace {

constexpr double trackLoudness = -18;   // LUFS
constexpr double ringingSeconds = 2.5;  // kept after the last bar of a piece that ends

void writeArrangement(const Score& score, const std::string& path) {
  std::ofstream file(path);
  // The flush pushes the text out before the test, so a full disk fails here too.
  if (!(file << arrange(score) << std::flush)) throw std::runtime_error("cannot write " + path);
}

Recording master(const Score& score, Recording recording) {
  removeRumble(recording);
  if (score.loops) {
    // The render is faded before it is folded, so the wrapped tail dies away instead of stopping
    // dead in the middle of the loop.
    fadeEnds(recording, 0, 1);
    foldIntoLoop(recording, frameCount(score.seconds()));
  } else {
    // A set length wins over the written bars plus ringing. The resize cuts a longer render and
    // pads a shorter one with silence.
    recording.resize(frameCount(score.length.value_or(score.seconds() + ringingSeconds)));
    fadeEnds(recording, 0.005, score.fade);
  }
  amplify(recording, trackLoudness - overallLoudness(recording));
  return recording;
}

void bake(const Arguments& arguments) {
  // Being a lambda, this reads the arguments only after a branch below has checked their number.
  const auto score = [&] { return readScore(arguments[1], arguments[2] == "ultra"); };
  if (arguments.size() == 4 && arguments[0] == "arrange")
    writeArrangement(score(), arguments[3]);
  else if (arguments.size() == 5 && arguments[0] == "master")
    writeSamples16(master(score(), readFloatSamples(arguments[3])), arguments[4]);
  else
    throw std::runtime_error("usage: arrange SCORE VERSION ABC, or master SCORE VERSION RAW PCM");
}

}  // namespace
}  // namespace talven

int main(int argc, char** argv) { return talven::runBaker(argc, argv, talven::bake); }
