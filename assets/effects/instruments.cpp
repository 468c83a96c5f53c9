/*
 * Builds the shared voices of the effects by layering sines, saws, noise and crackle, then
 * filtering and fading them. Most end by scaling their peak to 1, so a caller can mix them with
 * plain factors; thump and gravel end in driven instead.
 */
#include "effects/instruments.h"

namespace talven {

// The higher partials ring for a shorter time, so the tone grows purer as it fades. The partial at
// 1.003 beats slowly against the first: at 440 Hz, about 1.3 times a second.
Signal bell(double seconds, double pitch) {
  return (sine(seconds, pitch).struck() + sine(seconds * 0.8, pitch * 1.003).struck() * 0.3 +
          sine(seconds * 0.5, pitch * 2).struck() * 0.35 +
          sine(seconds * 0.25, pitch * 3.01).struck() * 0.2 +
          sine(seconds * 0.1, pitch * 5.4).struck() * 0.12)
      .peak(1);
}

Signal woodBar(double seconds, double pitch) {
  return (sine(seconds, pitch).struck(0.001) + sine(seconds / 4, pitch * 4).struck(0.001) * 0.3)
      .peak(1);
}

Signal thump(double seconds, double from, double to) {
  // From 280 to 46 Hz the points are 280, 124, 55.2 and 49.7, then 46 four times, which holds the
  // final pitch.
  return sine(seconds, {from, (from + 2 * to) / 3, to * 1.2, to * 1.08, to, to, to, to})
      .struck()
      .driven(1.8);
}

Signal burst(double seconds, double fromHertz, double toHertz, std::uint64_t seed) {
  return noise(seconds, seed).lowpass({fromHertz, toHertz}).struck(0.001).peak(1);
}

Signal gravel(double seconds, const Curve& hertz, std::uint64_t seed) {
  return crackle(seconds, {1400, 150}, seed)
      .bandpass(hertz, 1.6)
      .shaped({1, 0.7, 0.3, 0})
      .driven(2);
}

Signal whoosh(double seconds, const Curve& hertz, std::uint64_t seed) {
  return noise(seconds, seed).bandpass(hertz, 2.2).lowpass(7000).peak(1);
}

Signal choir(double seconds, std::initializer_list<double> pitches) {
  Signal sum;
  for (const double pitch : pitches)
    for (const double detune : {0.9945, 1.0, 1.0047}) sum += saw(seconds, pitch * detune);
  return sum.peak(1);
}

Signal peal(double ringSeconds, double gapSeconds, std::initializer_list<double> pitches) {
  Signal sum;
  int rung = 0;
  for (const double pitch : pitches) sum += bell(ringSeconds, pitch).delayed(gapSeconds * rung++);
  return sum.peak(1);
}

// Only the first two resonances follow the vowel; the third stays at 2700 Hz. The default
// sharpness of 5 gives the three bands 5, 7 and 10.
Signal mouth(const Signal& source, const Vowel& vowel, double sharpness) {
  constexpr double third = 2700;
  return (source.bandpass(vowel.first, sharpness) +
          source.bandpass(vowel.second, sharpness * 1.4) * 0.7 +
          source.bandpass(third, sharpness * 2) * 0.25)
      .lowpass(4500)
      .peak(1);
}

}  // namespace talven
