#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/sound_format.h"

namespace talven {

// The last steps that effects and music share: closing a loop, setting the level, writing the file.

using Frame = std::array<float, soundChannels>;
using Recording = std::vector<Frame>;

constexpr std::size_t frameCount(double seconds) {
  return static_cast<std::size_t>(seconds * soundRate + 0.5);
}

// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  struct Output {
    double low, band, high;  // `band` has gain 1 at the centre
  };
  static constexpr double flat = 0.7071;

  explicit Filter(double hertz, double q = flat) { tune(hertz, q); }
  void tune(double hertz, double q);
  Output operator()(double input);

 private:
  double g_ = 0;
  double damping_ = 0;
  double band_ = 0;
  double low_ = 0;
};

// Takes out what lies below hearing, DC included.
void removeRumble(Recording& recording);
// Wraps whatever rings on past `frames` onto the start, so that the loop has no seam.
void foldIntoLoop(Recording& recording, std::size_t frames);
void fadeEnds(Recording& recording, double inSeconds, double outSeconds);

// In LUFS, after ITU-R BS.1770: over the whole without its pauses, and of the loudest fifth of a
// second, which is how loud a short sound seems.
double overallLoudness(const Recording& recording);
double peakLoudness(const Recording& recording);

// Amplifies, and ducks smoothly around any peak that would come near full scale.
void amplify(Recording& recording, double decibels);

Recording readFloatSamples(const std::string& path);
void writeSamples16(const Recording& recording, const std::string& path);

}  // namespace talven
