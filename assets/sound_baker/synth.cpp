/*
 * Synthesises mono signals from oscillators and noise, reshapes them, and places the result in a
 * stereo room. Nearly all of it runs through `generate`, which calls a function once per frame in
 * order; the oscillators, filters and random sources keep state between those calls and depend on
 * that order. The shaping methods leave their signal alone and return a new one, so they can be
 * chained. Curves are read by position, which stretches them over whatever length the signal has.
 * `reverberate` comes last and turns a signal into a recording.
 */
#include "sound_baker/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/vec2.h"

namespace talven {
namespace {

// `sample` is given the time and the position from 0 to 1.
template <class Sample>
Signal generate(std::size_t frames, Sample sample) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto frame = static_cast<double>(i);
    // The position starts at 0 and stops one frame short of 1.
    samples[i] = static_cast<float>(sample(frame / soundRate, frame / static_cast<double>(frames)));
  }
  return Signal(std::move(samples));
}

// `wave` is given the phase from 0 to 1, and how far that moves in one frame.
template <class Wave>
Signal oscillate(double seconds, const Curve& pitch, Vibrato vibrato, Wave wave) {
  double phase = 0;
  return generate(frameCount(seconds), [&](double time, double position) {
    const double bend = 1 + vibrato.depth * std::sin(twoPi * vibrato.hertz * time);
    const double step = pitch.pitchAt(position) * bend / soundRate;
    const double sample = wave(phase, step);
    // Adding up steps, rather than multiplying time by pitch, keeps the wave continuous while the
    // pitch moves. The `fmod` holds the phase below 1.
    phase = std::fmod(phase + step, 1);
    return sample;
  });
}

struct Span {
  double from, to, share;
};

// Spreads the values evenly over 0 to 1. With three of them, position 0.75 is place 1.5: halfway
// from the second to the third. A single value is returned as both ends, and there must be at
// least one.
Span spanAt(const std::vector<double>& values, double position) {
  const double place = position * static_cast<double>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return {values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place)};
}

// Parallel damped combs, then all-passes that smear their echoes. `spread` lengthens every delay,
// to tell one ear from the other.
std::vector<float> roomResponse(const std::vector<float>& dry, double decaySeconds, int spread) {
  std::vector<float> wet(dry.size());
  for (const std::size_t length : {1021, 1153, 1279, 1399, 1523, 1669, 1801, 1949}) {
    std::vector<float> line(length + spread);
    // Each trip round the line loses just enough to be 60 dB down after `decaySeconds`. Longer
    // lines make fewer trips, so they lose more on each.
    const double feedback = std::pow(0.001, line.size() / (decaySeconds * soundRate));
    double damped = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      // The cell is read before it is overwritten, so it holds what went in one full line length
      // ago.
      float& cell = line[i % line.size()];
      wet[i] += cell / 8;
      // A low-pass inside the loop makes the treble die sooner than the bass, as it does in a real
      // room.
      damped += (cell - damped) * 0.6;
      cell = static_cast<float>(dry[i] + damped * feedback);
    }
  }
  for (const std::size_t length : {587, 419, 307, 173}) {
    constexpr float smear = 0.6F;
    std::vector<float> line(length + spread);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& cell = line[i % line.size()];
      const float fed = wet[i] + cell * smear;
      // Feeding back and subtracting the same share leaves the level of every frequency as it was
      // and only spreads it in time.
      wet[i] = cell - fed * smear;
      cell = fed;
    }
  }
  return wet;
}

}  // namespace

double Curve::pitchAt(double position) const {
  const auto [from, to, share] = spanAt(values_, position);
  // Moves by equal ratios, so a glide sounds even: halfway from 100 to 400 is 200. The test also
  // keeps a constant zero from becoming 0 / 0.
  return from == to ? from : from * std::pow(to / from, share);
}

double Curve::gainAt(double position) const {
  const auto [from, to, share] = spanAt(values_, position);
  // Linear, unlike pitch, so that a gain may start or end at zero.
  return std::lerp(from, to, share);
}

template <class Change>
Signal Signal::map(Change change) const {
  // `generate` calls in order, so one iterator keeps step with the frames.
  auto sample = samples_.begin();
  return generate(samples_.size(),
                  [&](double time, double position) { return change(*sample++, time, position); });
}

Signal Signal::filtered(const Curve& hertz, double q, double Filter::Output::*output) const {
  Filter filter(hertz.pitchAt(0), q);
  return map([&](double sample, double, double position) {
    // Retuning on each frame follows the curve while the filter keeps its state, so a sweep has no
    // jumps.
    filter.tune(hertz.pitchAt(position), q);
    return filter(sample).*output;
  });
}

Signal Signal::lowpass(const Curve& hertz, double q) const {
  return filtered(hertz, q, &Filter::Output::low);
}

Signal Signal::highpass(const Curve& hertz, double q) const {
  return filtered(hertz, q, &Filter::Output::high);
}

Signal Signal::bandpass(const Curve& hertz, double q) const {
  return filtered(hertz, q, &Filter::Output::band);
}

Signal Signal::struck(double attack) const {
  return map([&](double sample, double time, double position) {
    // A linear attack in seconds, then a decay over the signal's own length. The last factor
    // brings the end down to zero, which the exponential alone would leave at about 2%.
    return sample * std::min(1.0, time / attack) * std::exp(-4 * position) * (1 - position);
  });
}

Signal Signal::shaped(const Curve& gain) const {
  return map(
      [&](double sample, double, double position) { return sample * gain.gainAt(position); });
}

Signal Signal::tremolo(double hertz, double depth) const {
  return map([&](double sample, double time, double) {
    // The gain starts at 1 and dips to 1 - `depth` once a cycle.
    return sample * (1 - depth * (1 - std::cos(twoPi * hertz * time)) / 2);
  });
}

Signal Signal::driven(double amount) const {
  // The peak is set first, so `amount` alone decides how hard the curve bends: at 2 the peaks
  // flatten to about 0.96.
  return peak(amount).map([](double sample, double, double) { return std::tanh(sample); });
}

Signal Signal::peak(double level) const {
  const auto [lowest, highest] = std::ranges::minmax(samples_);
  // Takes the larger swing of the two sides, as a wave need not be symmetrical.
  return *this * (level / std::max(-lowest, highest));
}

Signal Signal::delayed(double seconds) const {
  Signal later = *this;
  later.samples_.insert(later.samples_.begin(), frameCount(seconds), 0);
  return later;
}

Signal Signal::padded() const {
  Signal longer = *this;
  // The filters keep the length, so this silence gives a later one room to ring out.
  longer.samples_.resize(samples_.size() + frameCount(0.25));
  return longer;
}

Signal Signal::reversed() const { return Signal({samples_.rbegin(), samples_.rend()}); }

Signal Signal::operator+(const Signal& other) const {
  Signal sum = *this;
  // The shorter signal counts as silent past its end.
  sum.samples_.resize(std::max(samples_.size(), other.samples_.size()));
  for (std::size_t i = 0; i < other.samples_.size(); ++i) sum.samples_[i] += other.samples_[i];
  return sum;
}

Signal Signal::operator*(double gain) const { return shaped(gain); }

Signal sine(double seconds, const Curve& pitch, Vibrato vibrato) {
  return oscillate(seconds, pitch, vibrato,
                   [](double phase, double) { return std::sin(twoPi * phase); });
}

Signal saw(double seconds, const Curve& pitch, Vibrato vibrato) {
  // The jump is rounded over a frame on either side, or it would alias.
  return oscillate(seconds, pitch, vibrato, [](double phase, double step) {
    // Both corrections fade out one step from the jump. At phase 0 the sum is -1 + 1 = 0, and just
    // before 1 it nears 1 - 1 = 0, so the two sides meet.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
  });
}

Signal noise(double seconds, std::uint64_t seed) {
  // The same seed gives the same noise on every run.
  Random random(seed);
  return generate(frameCount(seconds), [&](double, double) { return random.real(-1, 1); });
}

Signal crackle(double seconds, const Curve& rate, std::uint64_t seed) {
  Random random(seed);
  return generate(frameCount(seconds), [&](double, double position) {
    // A higher rate lets more draws fall below it, so the clicks come denser; the other frames
    // stay silent.
    return random.real(soundRate) < rate.pitchAt(position) ? random.real(-1, 1) : 0;
  });
}

Recording reverberate(const Signal& signal, double wet, double decaySeconds) {
  std::vector<float> dry = signal.samples();
  // Silence as long as the decay makes room for the tail.
  dry.resize(dry.size() + frameCount(decaySeconds));
  // Bass in the room would only muddy it.
  const Signal send = Signal(dry).highpass(180);
  Recording recording(dry.size());
  for (int channel = 0; channel < soundChannels; ++channel) {
    // The second channel's delays are 29 frames longer, which makes the room wide while the dry
    // sound stays in the middle.
    const std::vector<float> room = roomResponse(send.samples(), decaySeconds, 29 * channel);
    for (std::size_t i = 0; i < dry.size(); ++i)
      recording[i][channel] = dry[i] + static_cast<float>(wet) * room[i];
  }
  return recording;
}

}  // namespace talven
