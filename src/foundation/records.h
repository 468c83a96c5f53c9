#pragma once

#include <array>
#include <optional>

#include "foundation/cores.h"
#include "platform/sounds.h"
#include "platform/voice.h"

// The plain records that outlive a room. All times are ticks.

namespace talven {

enum class ControlSchemeKind {
  CONTROLNORMAL,
  CONTROLREVERSE,
  CONTROLDIAGNORMAL,
  CONTROLDIAGREVERSE,
  CONTROLDOUBLENORMAL,
  CONTROLDOUBLEREVERSE,
};
using enum ControlSchemeKind;
inline constexpr int NUMCONTROLOPTIONS = 6;

// Left and right trade places.
constexpr bool isReversed(ControlSchemeKind scheme) {
  return scheme == CONTROLREVERSE || scheme == CONTROLDIAGREVERSE || scheme == CONTROLDOUBLEREVERSE;
}
// The first movement button sits above the second.
constexpr bool isDiagonal(ControlSchemeKind scheme) {
  return scheme == CONTROLDIAGNORMAL || scheme == CONTROLDIAGREVERSE;
}
// Each half of the screen moves, and both together act.
constexpr bool isDouble(ControlSchemeKind scheme) {
  return scheme == CONTROLDOUBLENORMAL || scheme == CONTROLDOUBLEREVERSE;
}

// What pref.ini keeps for both modes.
struct Settings {
  ControlSchemeKind controlScheme = CONTROLNORMAL;
  bool uiOn = true;
  bool fullscreenOn = true;
  bool vorlane = false;  // the mode that is running, and the one to launch next time
  bool musicOn = true;   // these two follow the host's volumes
  bool soundOn = true;
};

template <class T>
using ByCore = std::array<T, NUMCORES>;
template <class T>
using ByLevel = ByCore<std::array<T, NUMLEVELS + 1>>;

// Who the characters are: each 0 or 1.
struct Cast {
  int GENDER = 0;
  int GENDER2 = 1;
  int GENDERPHANTOM = 0;

  bool operator==(const Cast&) const = default;
};

// What game.sav keeps, with the cast. The reverse level counts as the colour core's last.
struct Progress {
  ByCore<int> topLevel{};
  ByLevel<double> lvlTimeBest{};  // 0 for none
  ByLevel<bool> lvlZeroDeaths{};
  bool begun = false;
  bool won = false;
  std::optional<double> bestTime;  // of a speed run

  bool operator==(const Progress&) const = default;
};

// What game_vorl.sav keeps.
struct VorlProgress {
  int circles = 0;
  ByCore<int> prevScore{};
  ByCore<int> bestScore{};
  int colorLvl = 0;
  int currentColorScheme = 0;
  int lastPlayed = 0;
  bool begun = false;
  bool unlockAll = false;

  // The file has these story fields too. The mode only carries them from load to save.
  ByCore<int> topLevel{};
  bool won = false;
  std::optional<double> bestTime;

  bool operator==(const VorlProgress&) const = default;
};

struct AudioState {
  Voice audio = Voice::none;  // the track last started
  std::optional<Sound> currentSong;
  bool fadedOut = false;    // a change of volume must not bring it back
  double songPosition = 0;  // seconds; where the next level's song resumes
};

struct SpeedRunState {
  bool speedRun = false;
  double time = 0;
  int speedRunDeaths = 0;
  ByLevel<std::optional<double>> speedTime{};
};

// How the level in play is going, or how the last one went.
struct LevelRun {
  double lvlTime = 0;
  int lvlDeaths = 0;
  bool validTime = true;       // no developer key has been used
  bool firstComplete = false;  // the level just won had no best time before
};

}  // namespace talven
