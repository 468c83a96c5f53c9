// Renders every patch of assets/effects into a folder.

#include <cmath>
#include <stdexcept>

#include "effects/patches.h"
#include "sound_baker/run_baker.h"

namespace talven {
namespace {

// Works back from the end and stops at the first audible frame, so pauses inside the sound stay. A
// wholly silent recording ends up empty.
void trimSilence(Recording& recording) {
  constexpr float inaudible = 0.0005F;
  while (!recording.empty() && std::hypot(recording.back()[0], recording.back()[1]) < inaudible)
    recording.pop_back();
}

Recording render(const Patch& patch) {
  Recording recording = reverberate(patch.signal, patch.reverb.wet, patch.reverb.decaySeconds);
  removeRumble(recording);
  if (patch.loop) foldIntoLoop(recording, frameCount(*patch.loop));
  // The level is measured after the fold, because the wrapped tail adds to the start.
  amplify(recording, patch.loudness - peakLoudness(recording));
  // Trimming waits for the final level, since its threshold is absolute. A loop skips both steps,
  // which would change its length and dip its seam.
  if (!patch.loop) {
    trimSilence(recording);
    fadeEnds(recording, 0.0005, 0.01);
  }
  return recording;
}

void bake(const Arguments& arguments) {
  if (arguments.size() != 1) throw std::runtime_error("usage: FOLDER");
  for (const auto group : {characterPatches, interfacePatches, bossPatches, storyPatches})
    for (const Patch& patch : group())
      writeSamples16(render(patch),
                     arguments[0] + "/" + std::string(nameOf(patch.sound)) + effectExtension);
}

}  // namespace
}  // namespace talven

int main(int argc, char** argv) { return talven::runBaker(argc, argv, talven::bake); }
