// What the characters do: walk, breathe, dig, land, fall, take a colour and die.

#include "effects/instruments.h"
#include "effects/patches.h"

namespace talven {
namespace {

struct Throat {
  double pitch;
  double size;  // scales the resonances of the mouth
};
// A(2) is 27.5 * 4 = 110 Hz and A(3) is 220 Hz. The high voice also raises the mouth's resonances
// by 1.24, so it differs in timbre as well as in pitch.
constexpr Throat lowVoice{A(2), 1};
constexpr Throat highVoice{A(3), 1.24};

// The four variants of a step or a breath differ in pitch and length by these factors.
constexpr double variation[] = {1, 0.9, 1.12, 0.95};

Patch step(Sound sound, int variant) {
  // A factor above 1 raises the pitch and shortens the step. For variant 1, k is 0.9: the thump
  // lasts about 0.078 s and falls from 297 to 135 Hz. The variant also goes into the noise seed,
  // so the hiss differs from step to step.
  const double k = variation[variant];
  return {sound, -25, closeBy,
          thump(0.07 / k, 330 * k, 150 * k) +
              noise(0.05, 10 + variant).bandpass(1500 * k * k, 1.2).struck().peak(0.7)};
}

Patch inhale(Sound sound, Throat throat, int variant) {
  const double k = throat.size * variation[variant];
  // Both resonances rise over the breath, where those of exhale fall. That and the missing voice
  // tell the two apart.
  const Vowel vowel{{520 * k, 700 * k}, {1400 * k, 1850 * k}};
  return {sound, -30, closeBy,
          mouth(noise(0.15 / variation[variant], 20 + variant), vowel, 3.5)
              .shaped({0, 0.5, 0.9, 1, 0})};
}

Patch exhale(Sound sound, Throat throat, int variant) {
  const double k = throat.size * variation[variant];
  const double seconds = 0.17 / variation[variant];
  const double pitch = throat.pitch * variation[variant];
  // A trace of voice under the hiss: for lowVoice and variant 0 it slides from 137.5 to 110 Hz and
  // has faded out by the end of the breath.
  const Signal voiced = saw(seconds, {pitch * 1.25, pitch}).shaped({0, 0.5, 0.2, 0});
  const Vowel vowel{{660 * k, 500 * k}, {1200 * k, 950 * k}};
  return {sound, -27, closeBy,
          mouth(noise(seconds, 30 + variant) + voiced, vowel, 4).shaped({0, 1, 0.8, 0.45, 0.2, 0})};
}

// A long "aah" that drops away into the distance.
Patch fall(Sound sound, Throat throat) {
  // The cry lies well above the breathing voice: 264 Hz for lowVoice, from which the curve climbs
  // to about 277 Hz and sinks to about 145 Hz.
  const double p = throat.pitch * 2.4;
  const double k = throat.size;
  const Signal cry =
      saw(1.7, {p * 0.9, p * 1.05, p, p * 0.9, p * 0.78, p * 0.66, p * 0.55}, {6.2, 0.022});
  const Vowel vowel{{760 * k, 720 * k, 560 * k}, {1220 * k, 1120 * k, 900 * k}};
  return {sound, -17, hall,
          mouth(cry + noise(1.7, 40) * 0.25, vowel)
                  .shaped({0, 1, 0.9, 0.75, 0.55, 0.4, 0.28, 0.18, 0.1, 0.05, 0}) +
              whoosh(1.7, {2200, 400}, 41).shaped({0, 0.2, 0.1, 0})};
}

// A wet drop and a splash of colour.
Patch paint(Sound sound, double pitch) {
  return {sound, -16, chamber,
          sine(0.09, {pitch / 3, pitch * 0.8, pitch}).struck(0.004) +
              whoosh(0.16, {1500, 5000}, 50).struck() * 0.5 +
              peal(0.45, 0.05, {pitch, pitch * 2}).delayed(0.04) * 0.6};
}

Signal digIn() {
  // Gravel and tone both fall here, and both rise in digOut, so the two sounds mirror each other.
  return gravel(0.2, {2600, 600}, 60) * 0.8 + thump(0.2, 300, D(2)) * 0.7 +
         sine(0.22, {A(4), D(4), D(4) * 0.75}).struck(0.01) * 0.8;
}

Signal digOut() {
  return gravel(0.2, {700, 3000}, 61) * 0.8 + thump(0.12, 220, A(2)) * 0.5 +
         sine(0.22, {D(4), A(4), D(5)}).struck(0.02) * 0.9;
}

// Two dull knocks, out of tune on purpose.
Signal digBlocked() {
  // 311 Hz lies between D(4) and E(4), and 698 Hz between E(5) and Fs(5), so neither bar is on a
  // note of the scale.
  const Signal knock = thump(0.11, 260, 104) * 0.7 + woodBar(0.1, 311) * 0.7 +
                       woodBar(0.07, 698) * 0.7 + burst(0.05, 4000, 700, 62) * 0.7;
  return knock + knock.lowpass(1100).delayed(0.075) * 0.7;
}

Signal land() {
  return thump(0.32, 240, A(1)) + burst(0.16, 3200, 250, 63) * 0.7 + woodBar(0.24, D(4)) * 0.6 +
         woodBar(0.16, A(4)) * 0.4 + gravel(0.2, {2000, 1100}, 64).delayed(0.02) * 0.22;
}

// A blow, and something brittle flying apart.
Signal crash() {
  Signal splinters;
  // Each number is both the centre of a narrow band and the seed of its crackle, so the four bands
  // do not click in unison.
  for (const int hertz : {2350, 3140, 4430, 5920})
    splinters += crackle(0.6, {160, 12}, hertz).bandpass(hertz, 45).shaped({1, 0.5, 0.2, 0});
  return (thump(0.5, 210, 44) + burst(0.5, 8000, 300, 65) * 1.2).driven(2.2) + splinters.peak(0.55);
}

}  // namespace

std::vector<Patch> characterPatches() {
  std::vector<Patch> patches = {
      {sndDigIn, -15, closeBy, digIn()},
      {sndDigOut, -15, closeBy, digOut()},
      {sndDigBlocked, -16, closeBy, digBlocked()},
      {sndLand, -13.5, chamber, land()},
      {sndCrash, -12, chamber, crash()},
      fall(sndFallM, lowVoice),
      fall(sndFallF, highVoice),
      paint(sndPaint0, D(5)),
      paint(sndPaint1, Fs(5)),
      paint(sndPaint2, A(5)),
  };
  for (int i = 0; i < std::ssize(variation); ++i) {
    // Counts on from the first sound of a family, so the variants of each family must be
    // consecutive in Sound, with as many of them as variation has entries.
    const auto nth = [i](Sound first) { return static_cast<Sound>(static_cast<int>(first) + i); };
    patches.push_back(step(nth(sndStep0), i));
    patches.push_back(inhale(nth(sndInhale0), lowVoice, i));
    patches.push_back(inhale(nth(sndInhaleF0), highVoice, i));
    patches.push_back(exhale(nth(sndExhale0), lowVoice, i));
    patches.push_back(exhale(nth(sndExhaleF0), highVoice, i));
  }
  return patches;
}

}  // namespace talven
