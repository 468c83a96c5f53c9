// The intro, the doors between the cores, the title cards and the rumble of danger.

#include "effects/instruments.h"
#include "effects/patches.h"

namespace talven {
namespace {

// A title card appears this long after its sting starts.
constexpr double cardDelay = 0.2;

// A gasp of air, and then the blow on which the card appears.
Signal sting(const Signal& chord, const Signal& bells) {
  const Signal blow = thump(1.6, 170, D(2) / 1.5) * 0.8 + burst(1.2, 5000, 200, 100) * 0.35 +
                      chord.lowpass({3800, 1400, 500}).struck(0.015).peak(0.9) + bells * 0.6;
  return whoosh(cardDelay, {5000, 900}, 101).struck().reversed() * 0.6 + blow.delayed(cardDelay);
}

// Time stops: a deep blow, and glass hanging in the air.
Signal introHit() {
  return (thump(2.2, 190, D(1)) + burst(1.8, 7000, 120, 102) * 0.8).driven(2) +
         choir(4.5, {D(2), A(2), E(3)}).lowpass({1600, 500, 160}).struck(0.01).peak(0.6) +
         peal(4, 0.09, {E(6), A(5), B(6), D(6)}).tremolo(5, 0.4) * 0.3;
}

// An open fifth that beats slowly, and a draught.
Patch door() {
  constexpr double period = 4;
  const Signal hum = (saw(period, 73.5) + saw(period, 73.25) * 0.35 + saw(period, 110) * 0.7 +
                      saw(period, 147.25) * 0.4)
                         .padded()
                         .lowpass(520, 1.2);
  const Signal shimmer = sine(period, 440).tremolo(0.5, 0.8) +
                         sine(period, 659.25).tremolo(0.75, 0.9) * 0.6 +
                         sine(period, 587.25, {0.25, 0.002}) * 0.4;
  const Signal draught = noise(period, 103).padded().bandpass(900, 1.5).tremolo(0.25, 0.5);
  return {sndDoor, -20, hall, hum.peak(1) + shimmer * 0.09 + draught.peak(0.14), period};
}

// Stone dragged over stone. The door plays it once and cuts it off; the final scene loops it.
Patch doorRumble() {
  constexpr double period = 3;
  const Signal ground = noise(period, 104).padded().lowpass(130, 1.5).lowpass(300);
  const Signal scrape = noise(period, 105).padded().bandpass(420, 2).lowpass(1500).tremolo(13, 0.7);
  const Signal grit = crackle(period, 130, 106).padded().bandpass(1300, 2.5);
  return {sndDoorRumble, -16, chamber, ground.peak(1) + scrape.peak(0.5) + grit.peak(0.3), period};
}

// An earthquake, with enough above the bass to be heard on a small speaker.
Patch rumble() {
  constexpr double period = 4;
  const Signal ground = noise(period, 107).padded().lowpass(95, 2).lowpass(200);
  const Signal shudder =
      noise(period, 108).padded().bandpass(240, 1.5).lowpass(700).tremolo(9, 0.6);
  const Signal cracks = crackle(period, 25, 109).padded().bandpass(600, 4);
  return {sndRumble, -15.5, chamber, ground.peak(1) + shudder.peak(0.6) + cracks.peak(0.25),
          period};
}

}  // namespace

std::vector<Patch> storyPatches() {
  return {
      {sndIntroHit, -12, hall, introHit()},
      {sndTitle, -13, hall,
       sting(choir(4.5, {D(2), D(3), A(3), Fs(4), A(4), E(5)}),
             peal(2.6, 0.2, {Fs(5), A(5), E(6), D(6)}))},
      {sndWorldTitle, -13.5, hall,
       sting(choir(3.8, {B(1), B(2), Fs(3), D(4), A(4)}), peal(2.8, 0.012, {B(4), Fs(5)}))},
      {sndWorldTitleColor, -13, hall,
       sting(
           choir(4.2, {D(2), A(2), Fs(3), B(3), E(4), A(4)}),
           peal(1.8, 0.07, {D(5), E(5), Fs(5), A(5), B(5), D(6), E(6), Fs(6), A(6), B(6), D(7)}))},
      {sndFlip, -18, chamber,
       whoosh(0.13, {600, 3600}, 110).shaped({0, 1, 0}) * 0.6 + thump(0.14, 280, D(3)) * 0.6 +
           sine(0.2, {D(4), A(4), A(4), A(4)}).struck(0.01)},
      door(),
      doorRumble(),
      rumble(),
  };
}

}  // namespace talven
