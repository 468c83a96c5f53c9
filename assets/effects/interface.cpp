// Menus, counters, and the ways into and out of a level.

#include "effects/instruments.h"
#include "effects/patches.h"

namespace talven {
namespace {

// The plunge into a level. It always plays together with the bells of sndEnterLevel2.
Signal plunge() {
  return thump(0.6, 180, D(2)) * 0.8 +
         whoosh(1.3, {250, 700, 4200}, 70).shaped({0, 0.3, 0.7, 1, 0}) +
         choir(1.3, {D(2), A(2), D(3)}).lowpass({200, 1800}, 2).shaped({0, 0.5, 0.8, 0.8, 0});
}

// The camera dives into the goal, turns, hangs there and rushes out.
Signal winZoom() {
  constexpr double turn = 1.03;
  const Signal dive =
      whoosh(turn + 0.1, {300, 900, 5000}, 71).shaped({0, 0.1, 0.3, 0.6, 0.9, 0}) * 0.7 +
      peal(0.9, turn / 8, {D(4), Fs(4), A(4), B(4), D(5), E(5), Fs(5), A(5)}) * 0.6;
  const Signal bloom =
      thump(1, 150, D(2)) * 0.6 + peal(2.6, 0.02, {D(5), A(5), D(6), Fs(6)}) * 0.7 +
      choir(3.2, {D(3), A(3), E(4), Fs(4)}).lowpass({2600, 1300, 400}).struck(0.08).peak(0.7);
  const Signal away = whoosh(1.5, {3500, 1200, 200}, 72).shaped({0, 0.3, 0.25, 0.1, 0});
  return dive + bloom.delayed(turn) + away.delayed(turn + 2.3);
}

}  // namespace

std::vector<Patch> interfacePatches() {
  return {
      {sndHover, -21, closeBy, woodBar(0.09, A(5))},
      {sndHighlight, -21, closeBy, bell(0.16, D(6)) + woodBar(0.05, D(5)) * 0.5},
      {sndCount, -23, closeBy, woodBar(0.04, E(6)) + burst(0.012, 6000, 2000, 73) * 0.4},
      {sndButton, -17, chamber,
       woodBar(0.14, A(4)) + woodBar(0.3, D(5)).delayed(0.06) + thump(0.08, 300, D(3)) * 0.4},
      {sndPause, -18, chamber, woodBar(0.16, B(5)) * 0.8 + woodBar(0.35, E(5)).delayed(0.08)},
      {sndChime, -15, hall, peal(0.9, 0.055, {A(5), D(6), A(6)})},
      {sndEnterLevel1, -16, chamber, plunge()},
      // The opening of the theme.
      {sndEnterLevel2, -17, hall, peal(1.1, 0.11, {Fs(5), A(5), E(6), D(6)})},
      {sndWinZoom, -14, hall, winZoom()},
  };
}

}  // namespace talven
