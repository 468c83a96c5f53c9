#pragma once

#include <optional>
#include <vector>

#include "platform/sounds.h"
#include "sound_baker/synth.h"

namespace talven {

struct Reverb {
  double wet;
  double decaySeconds;
};
inline constexpr Reverb closeBy{0.1, 0.25};
inline constexpr Reverb chamber{0.3, 0.9};
inline constexpr Reverb hall{0.55, 2.6};

// The recipe of one effect.
struct Patch {
  Sound sound;
  double loudness;  // LUFS at its loudest; the music lies at -18
  Reverb reverb;
  Signal signal;
  // The period of a loop, in seconds. A steady tone in it must make whole cycles in that time.
  std::optional<double> loop;
};

std::vector<Patch> characterPatches();
std::vector<Patch> interfacePatches();
std::vector<Patch> bossPatches();
std::vector<Patch> storyPatches();

}  // namespace talven
