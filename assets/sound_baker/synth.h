#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "sound_baker/mastering.h"

namespace talven {

// The synthesiser that the patches in assets/effects are written for. Times are in seconds and
// pitches in hertz.

// A constant, or values spread evenly over the length of a signal.
class Curve {
 public:
  Curve(double value) : values_{value} {}
  Curve(std::initializer_list<double> values) : values_(values) {}

  // `position` runs from 0 to 1. Pitches glide by equal ratios, gains by equal steps.
  double pitchAt(double position) const;
  double gainAt(double position) const;

 private:
  std::vector<double> values_;
};

// A mono sound. Every operation gives a new one, so a patch is a single expression.
class Signal {
 public:
  Signal() = default;
  explicit Signal(std::vector<float> samples) : samples_(std::move(samples)) {}
  const std::vector<float>& samples() const { return samples_; }

  Signal lowpass(const Curve& hertz, double q = Filter::flat) const;
  Signal highpass(const Curve& hertz, double q = Filter::flat) const;
  Signal bandpass(const Curve& hertz, double q) const;

  // Rises in `attack` and dies away over the rest of its length, like something struck.
  Signal struck(double attack = 0.002) const;
  Signal shaped(const Curve& gain) const;
  Signal tremolo(double hertz, double depth) const;
  // Scales the peak to `amount` and rounds it off: 1 is warm, 5 is harsh.
  Signal driven(double amount) const;
  // Scales the peak to `level`, so that layers can be balanced whatever their filters took away.
  Signal peak(double level) const;
  Signal delayed(double seconds) const;
  // Adds silence for a filter to ring into, which a loop needs to close without a click.
  Signal padded() const;
  Signal reversed() const;

  Signal operator+(const Signal& other) const;
  Signal& operator+=(const Signal& other) { return *this = *this + other; }
  Signal operator*(double gain) const;

 private:
  template <class Change>
  Signal map(Change change) const;
  Signal filtered(const Curve& hertz, double q, double Filter::Output::*output) const;

  std::vector<float> samples_;
};

struct Vibrato {
  double hertz = 0;
  double depth = 0;  // as a share of the pitch
};

Signal sine(double seconds, const Curve& pitch, Vibrato vibrato = {});
Signal saw(double seconds, const Curve& pitch, Vibrato vibrato = {});
Signal noise(double seconds, std::uint64_t seed);
// Random clicks, `rate` of them a second: grit, gravel and splinters once filtered.
Signal crackle(double seconds, const Curve& rate, std::uint64_t seed);

// Sets a signal in a stereo room. `wet` is the level of the reverberation against the signal's.
Recording reverberate(const Signal& signal, double wet, double decaySeconds);

}  // namespace talven
