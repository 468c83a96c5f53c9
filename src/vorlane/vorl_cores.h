#pragma once

#include "foundation/cores.h"

// The vorlane mode's six cores: three families, each with a faster plus core.

namespace talven {

// The score on a core that opens the next, and the row at which the colours begin to cycle.
inline constexpr int UNLOCKSCORE = 25;

constexpr bool vorlCheckLvlClassic(CoreKind core) {
  return core == LVLCLASSIC || core == LVLCLASSICPLUS;
}
constexpr bool vorlCheckLvlDuets(CoreKind core) { return core == LVLDUETS || core == LVLDUETSPLUS; }
constexpr bool vorlCheckLvlPartner(CoreKind core) {
  return core == LVLPARTNER || core == LVLPARTNERPLUS;
}
constexpr bool vorlCheckLvlPlus(CoreKind core) {
  return core == LVLCLASSICPLUS || core == LVLDUETSPLUS || core == LVLPARTNERPLUS;
}

// By the core's number.
inline constexpr std::array<const char*, NUMCORES> vorlCoreLabels{"I",  "II",  "III",
                                                                  "I+", "II+", "III+"};

// The circles that a run's score earns.
constexpr int circlesFor(CoreKind core, int score) {
  return vorlCheckLvlPlus(core) ? 2 * score : score;
}

}  // namespace talven
