/*
 * Filters, folds, fades, measures and levels recordings, and moves them between memory and raw
 * sample files. Both loudness measures reduce a recording to the weighted power of overlapping
 * windows; one averages them through two gates, the other takes the largest. Callers turn a
 * measure into a decibel change for `amplify`, which also limits peaks. Measuring therefore has to
 * follow the steps that alter the level, and the 16-bit writer relies on the limit.
 */
#include "sound_baker/mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace talven {
namespace {

using std::numbers::pi;

// -2.5 dBFS leaves room for the overshoot of the Vorbis coder.
constexpr float ceiling = 0.75F;

// The mean power of each window, a quarter of a window apart, weighted as the ear hears it.
std::vector<double> windowPowers(const Recording& recording, double seconds) {
  const std::size_t hop = frameCount(seconds / 4);
  // The spare hops stay zero. They take the last partial hop and give even a very short recording
  // one full window, so the result is not empty.
  std::vector<double> hops(recording.size() / hop + 4);
  for (int channel = 0; channel < soundChannels; ++channel) {
    // The filters are made anew for each channel, as their state must not leak from one into the
    // other.
    Filter shelf(1682);
    Filter lowCut(38, 0.5);
    for (std::size_t i = 0; i < recording.size(); ++i) {
      const auto [low, band, high] = shelf(recording[i][channel]);
      // Raises the treble by 4 dB (a factor of 1.585) and leaves the bass alone, then cuts the
      // lowest bass.
      const double weighted = lowCut(low + 1.259 * band + 1.585 * high).high;
      // Dividing by four hops here makes the plain sum of four neighbours a mean. Channels add up
      // and are not averaged.
      hops[i / hop] += weighted * weighted / static_cast<double>(4 * hop);
    }
  }
  std::vector<double> powers;
  for (auto first = hops.begin(); hops.end() - first >= 4; ++first)
    powers.push_back(std::accumulate(first, first + 4, 0.0));
  return powers;
}

double meanAbove(const std::vector<double>& powers, double gate) {
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    if (power <= gate) continue;
    sum += power;
    ++count;
  }
  if (count == 0) throw std::runtime_error("the recording is silent");
  return sum / count;
}

double toLufs(double power) { return -0.691 + 10 * std::log10(power); }

// Lets each dip in `gains` recover gradually. Two rounds carry a dip across the seam of a loop.
template <class Iterator>
void spreadDips(Iterator first, Iterator last, double seconds) {
  const auto recovery = static_cast<float>(1 / (seconds * soundRate));
  float gain = 1;
  // The gain drops at once to a lower value but climbs back by a fraction of the gap per frame. It
  // cannot exceed the value it replaces, so a limit set beforehand still holds.
  for (int round = 0; round < 2; ++round)
    for (Iterator it = first; it != last; ++it)
      *it = gain = std::min(*it, gain + (1 - gain) * recovery);
}

}  // namespace

void Filter::tune(double hertz, double q) {
  // The tangent makes up for the frequency warping of the digital integrators, so the cutoff lands
  // on `hertz`. That must stay below half of `soundRate`, where the tangent blows up.
  g_ = std::tan(pi * hertz / soundRate);
  damping_ = 1 / q;
}

Filter::Output Filter::operator()(double input) {
  // Solves for the high output from the input and both integrator states, with no frame of delay
  // in the feedback. The states are then advanced for the next call, so samples must come in
  // order.
  const double high = (input - (damping_ + g_) * band_ - low_) / (1 + g_ * (damping_ + g_));
  const double band = g_ * high + band_;
  const double low = g_ * band + low_;
  band_ = g_ * high + band;
  low_ = g_ * band + low;
  return {low, band * damping_, high};
}

void removeRumble(Recording& recording) {
  for (int channel = 0; channel < soundChannels; ++channel) {
    Filter filter(28);
    for (Frame& frame : recording) frame[channel] = static_cast<float>(filter(frame[channel]).high);
  }
}

void foldIntoLoop(Recording& recording, std::size_t frames) {
  // The modulo lets a tail longer than the loop wrap several times. A recording shorter than
  // `frames` skips this and is padded with silence.
  for (std::size_t i = frames; i < recording.size(); ++i)
    for (int channel = 0; channel < soundChannels; ++channel)
      recording[i % frames][channel] += recording[i][channel];
  recording.resize(frames);
}

void fadeEnds(Recording& recording, double inSeconds, double outSeconds) {
  // Counts inwards from the outer end, where the gain is 0. The reverse iterator turns the same
  // curve into a fade-out, and zero seconds changes nothing.
  const auto fade = [&](auto frame, double seconds) {
    const std::size_t count = std::min(frameCount(seconds), recording.size());
    for (std::size_t i = 0; i < count; ++i, ++frame) {
      const double gain = (1 - std::cos(pi * static_cast<double>(i) / count)) / 2;
      for (float& sample : *frame) sample *= static_cast<float>(gain);
    }
  };
  fade(recording.begin(), inSeconds);
  fade(recording.rbegin(), outSeconds);
}

double overallLoudness(const Recording& recording) {
  constexpr double silence = 1e-7;
  const std::vector<double> powers = windowPowers(recording, 0.4);
  // The inner mean skips near silence; a tenth of it, 10 dB lower, is the gate for the outer one,
  // so pauses do not pull the result down.
  return toLufs(meanAbove(powers, meanAbove(powers, silence) / 10));
}

double peakLoudness(const Recording& recording) {
  return toLufs(std::ranges::max(windowPowers(recording, 0.2)));
}

void amplify(Recording& recording, double decibels) {
  const auto gain = static_cast<float>(std::pow(10, decibels / 20));
  std::vector<float> ducking;
  for (const auto& [left, right] : recording)
    ducking.push_back(ceiling / std::max({ceiling, std::abs(left) * gain, std::abs(right) * gain}));
  // The forward pass recovers slowly after a peak, and the backward pass eases the gain down just
  // ahead of it, which avoids a click.
  spreadDips(ducking.begin(), ducking.end(), 0.04);
  spreadDips(ducking.rbegin(), ducking.rend(), 0.002);
  for (std::size_t i = 0; i < recording.size(); ++i)
    for (float& sample : recording[i]) sample *= gain * ducking[i];
}

Recording readFloatSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw std::runtime_error("cannot read " + path);
  // The file is opened at its end, so the position is its size. A partial last frame is dropped.
  Recording recording(static_cast<std::size_t>(file.tellg()) / sizeof(Frame));
  file.seekg(0).read(reinterpret_cast<char*>(recording.data()), recording.size() * sizeof(Frame));
  return recording;
}

void writeSamples16(const Recording& recording, const std::string& path) {
  std::vector<std::int16_t> samples;
  for (const Frame& frame : recording)
    for (const float sample : frame)
      samples.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(samples[0]));
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace talven
