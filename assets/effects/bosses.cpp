// The bosses: huge, sad animals rather than machines.

#include "effects/instruments.h"
#include "effects/patches.h"

namespace talven {
namespace {

// A great throat. The fast flutter makes it rough.
Signal roar(double seconds, const Curve& pitch, const Vowel& vowel, std::uint64_t seed) {
  const Signal buzz = saw(seconds, pitch, {7, 0.03}) + saw(seconds, pitch, {31, 0.12}) * 0.7;
  const Signal throat = (buzz + noise(seconds, seed) * 0.6).tremolo(27, 0.5);
  return (mouth(throat, vowel, 4) + buzz.lowpass(160).peak(0.4)).driven(2.2).lowpass(4000);
}

// One bellow that sinks into a moan. The fights stop it 0.72 s after it starts, so by 0.7 s it has
// died away, and its room is the close one of the boss's other sounds rather than the hall.
Signal wake() {
  return roar(0.6, {52, 84, 104, 98, 80, 60}, {{320, 680, 720, 400}, {720, 1100, 1150, 760}}, 80)
      .shaped({0, 0.85, 1, 0.95, 0.7, 0.4, 0.15, 0});
}

Signal hurt() {
  return roar(1.1, {170, 250, 215, 160, 105}, {{780, 700, 380}, {1400, 1150, 760}}, 81)
      .shaped({0, 1, 1, 0.9, 0.7, 0.5, 0.25, 0})
      .delayed(0.06);
}

Signal death() {
  Signal collapse =
      roar(3.2, {190, 240, 180, 130, 90, 58, 36}, {{800, 650, 260}, {1350, 1050, 600}}, 82)
          .tremolo(6, 0.35)
          .shaped({0, 1, 1, 1, 0.9, 0.8, 0.7, 0.6, 0.45, 0.3, 0.15, 0});
  int blast = 0;
  for (const double time : {0.35, 0.8, 1.15, 1.7, 2.3}) {
    ++blast;
    collapse += (thump(0.7, 150, 42) + burst(0.8, 3500, 150, 82 + blast)).delayed(time) *
                (0.6 - 0.08 * blast);
  }
  return collapse;
}

Signal hit() {
  const Signal clang = sine(0.6, 196).struck() + sine(0.45, 463).struck() + sine(0.3, 811).struck();
  return (thump(0.6, 280, 46) * 1.2 + burst(0.3, 6000, 300, 90) + clang * 0.35).driven(2.5);
}

// Slow, growling breaths over a hum.
Patch idle() {
  constexpr double period = 3;
  const Signal breathIn = mouth(noise(1.2, 91), {{300, 420}, {750, 1000}}).shaped({0, 0.6, 1, 0});
  const Signal breathOut =
      roar(1.7, {62, 56, 47}, {{400, 280}, {850, 650}}, 92).shaped({0, 1, 0.7, 0.4, 0});
  const Signal hum = saw(period, 46).padded().lowpass(220).tremolo(3, 0.3);
  return {sndBossIdle, -22, chamber, breathIn * 0.45 + breathOut.delayed(1.2) * 0.7 + hum * 0.4,
          period};
}

// A wail and three sobs, over the patter of tears.
Patch cry() {
  constexpr double period = 2.4;
  const auto sob = [](double seconds, double pitch) {
    const Signal voice =
        saw(seconds, {pitch * 0.85, pitch, pitch * 0.97, pitch * 0.9, pitch * 0.76}, {7.5, 0.035});
    return mouth(voice + noise(seconds, 93) * 0.2, {{420, 700, 480}, {850, 1150, 900}})
        .shaped({0, 1, 0.9, 0.8, 0.5, 0});
  };
  Signal crying = sob(1.2, Fs(4)) + sob(0.34, E(4)).delayed(1.22) * 0.8 +
                  sob(0.34, D(4)).delayed(1.6) * 0.75 + sob(0.5, B(3)).delayed(1.98) * 0.7;
  constexpr int tears = 14;
  for (int i = 0; i < tears; ++i) {
    const double pitch = 700 + 110 * (i * 5 % 7);
    crying += sine(0.06, {pitch, pitch * 1.9}).struck().delayed(period * i / tears) * 0.22;
  }
  return {sndBossCry, -19, chamber, crying, period};
}

// Spikes rattling in their sockets.
Patch prepare() {
  constexpr double period = 1;
  const Signal rattle = noise(period, 94).padded().bandpass(2600, 3).tremolo(16, 1).peak(0.8);
  const Signal whine = (saw(period, 185, {8, 0.04}) + saw(period, 196)).padded().bandpass(760, 2);
  return {sndBoss2Prepare, -20, closeBy, rattle + whine.tremolo(8, 0.6).peak(0.7), period};
}

// The grinding of the whole ring.
Patch attack() {
  constexpr double period = 2;
  const Signal motor = (saw(period, 46) + saw(period, 92.5, {6, 0.05}) + saw(period, 139)).padded();
  const Signal grind = noise(period, 95).padded().bandpass(900, 1.2).tremolo(24, 0.8);
  return {sndBoss2Attack, -19, closeBy,
          motor.lowpass(750, 2).tremolo(12, 0.5).peak(1) + grind.peak(0.55), period};
}

// A blade leaving its sheath. Many sound at once, so it is short and light.
Signal spike() {
  return whoosh(0.11, {1600, 6500}, 96).struck(0.015).peak(1) + thump(0.07, 420, 160) * 0.5 +
         (sine(0.2, B(6)) + sine(0.2, 2890)).struck().delayed(0.025) * 0.2;
}

}  // namespace

std::vector<Patch> bossPatches() {
  return {
      {sndBossWake, -13, chamber, wake()},
      {sndBossHurt, -14, chamber, hurt()},
      {sndBossDeath, -12.5, hall, death()},
      {sndBossHit, -12.5, chamber, hit()},
      {sndBossSpike, -20, closeBy, spike()},
      idle(),
      cry(),
      prepare(),
      attack(),
  };
}

}  // namespace talven
