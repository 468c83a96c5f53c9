#pragma once

#include <array>

namespace talven {

inline constexpr int NUMCORES = 6;
inline constexpr int NUMLEVELS =
    11;  // levels count from 1; the first core's level 0 is the tutorial

// The worlds of both modes. Each mode numbers six of them in its own order, so compare kinds, and
// use numbers only for labels and save tables.
enum class CoreKind {
  LVLCLASSIC,
  LVLPARTNER,
  LVLDUETS,
  LVLINVERT,
  LVLCOLOR,
  LVLREVERSE,
  LVLCLASSICPLUS,
  LVLDUETSPLUS,
  LVLPARTNERPLUS,
};
using enum CoreKind;

inline constexpr std::array<CoreKind, NUMCORES> storyCores{LVLCLASSIC, LVLPARTNER, LVLDUETS,
                                                           LVLINVERT,  LVLCOLOR,   LVLREVERSE};
inline constexpr std::array<CoreKind, NUMCORES> vorlCores{
    LVLCLASSIC, LVLDUETS, LVLPARTNER, LVLCLASSICPLUS, LVLDUETSPLUS, LVLPARTNERPLUS};

// The number of a core of the story.
constexpr int storyNumber(CoreKind core) { return static_cast<int>(core); }

// Which rules hold on a core. None of these is true on a plus core.
constexpr bool checkLvlPartner(CoreKind core) { return core == LVLPARTNER; }
constexpr bool checkLvlColor(CoreKind core) { return core == LVLCOLOR; }
constexpr bool checkLvlInvert(CoreKind core) { return core == LVLINVERT || core == LVLCOLOR; }
constexpr bool checkLvlDuets(CoreKind core) { return core == LVLDUETS || checkLvlInvert(core); }
constexpr bool checkLvlReverse(CoreKind core) { return core == LVLREVERSE; }

// The last level of each of the first four cores.
constexpr bool isBossLevel(CoreKind core, int level) {
  return level == NUMLEVELS && storyNumber(core) <= storyNumber(LVLINVERT);
}

}  // namespace talven
