#pragma once

#include <cstdint>
#include <initializer_list>

#include "sound_baker/synth.h"

namespace talven {

// What several patches are built from. Each has its peak near 1.

// Pitched effects keep to D major pentatonic, which lies in the key of every level's music.
// `D(4)` is the D above middle C.
struct PitchClass {
  double lowest;
  constexpr double operator()(int octave) const { return lowest * (1 << octave); }
};
inline constexpr PitchClass D{18.354}, E{20.602}, Fs{23.125}, A{27.5}, B{30.868};

Signal bell(double seconds, double pitch);
Signal woodBar(double seconds, double pitch);
// A drum whose pitch drops at once from `from` and settles on `to`.
Signal thump(double seconds, double from, double to);
// A blow of noise that darkens as it dies.
Signal burst(double seconds, double fromHertz, double toHertz, std::uint64_t seed);
Signal gravel(double seconds, const Curve& hertz, std::uint64_t seed);
Signal whoosh(double seconds, const Curve& hertz, std::uint64_t seed);
// Detuned saws on each pitch.
Signal choir(double seconds, std::initializer_list<double> pitches);
// Bells, one after the other.
Signal peal(double ringSeconds, double gapSeconds, std::initializer_list<double> pitches);

// Shapes a buzz or a hiss as a mouth would, by its first two resonances.
struct Vowel {
  Curve first;
  Curve second;
};
Signal mouth(const Signal& source, const Vowel& vowel, double sharpness = 5);

}  // namespace talven
