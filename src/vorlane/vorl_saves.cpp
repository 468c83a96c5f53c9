/*
 * Carries the mode's progress between the game and its save file, and books finished runs. Loading
 * limits each number to its range before the game sees it, and saving writes the same keys back. A
 * reset writes fresh progress and then goes through the normal load, so both paths leave the game
 * in the same state. Booking a run ends in a save.
 */
#include "vorlane/vorl_saves.h"

#include <string>

#include "foundation/game.h"
#include "foundation/save_file.h"
#include "foundation/saves.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_cores.h"

namespace talven {
namespace {

constexpr int mostCircles = 1'000'000'000;  // leaves room in an int for any run's score

SaveFile progressFile(const Game& game) {
  return {{.wrapped = "game_vorl.sav", .plain = "save_vorl.ini"},
          game.platform->storage,
          game.platform->log};
}

// The keys kept for each core, named here for both the save and the load.
struct ProgressKeys {
  ByCore<Ini::Key> topLevel;
  ByCore<Ini::Key> prevScore;
  ByCore<Ini::Key> bestScore;
};

// Built on the first call and then shared. The initialisers are matched to the fields by position,
// and all three have one type, so a swap would compile and mix up the scores of existing saves.
const ProgressKeys& progressKeys() {
  static const ProgressKeys keys{coreKeys("toplevel"), coreKeys("prevScore"),
                                 coreKeys("bestScore")};
  return keys;
}

// A number that ini.whole() does not yield within its limits becomes 0, and a flag becomes false.
VorlProgress readProgress(const Ini& ini) {
  const auto within = [&](const Ini::Key& key, int most) {
    return ini.whole(key, 0, most).value_or(0);
  };
  const auto count = [&](const std::string& name, int most) { return within(dataKey(name), most); };
  constexpr int lastScheme = colorSchemeCount - 1;
  // Read as a real number and clamped, not dropped to 0 like the others: a value above the last
  // scheme becomes the last scheme, and a fraction is cut off.
  const double colorLvl = ini.real(dataKey("colorLvl")).value_or(0);
  VorlProgress progress{.circles = count("circles", mostCircles),
                        .colorLvl = static_cast<int>(std::clamp<double>(colorLvl, 0, lastScheme)),
                        .currentColorScheme = count("color", lastScheme),
                        .lastPlayed = count("lastPlayed", NUMCORES - 1),
                        .begun = count("begun", 1) == 1,
                        .unlockAll = count("unlockAll", 1) == 1,
                        .won = count("won", 1) == 1,
                        .bestTime = readBestTime(ini)};
  const ProgressKeys& keys = progressKeys();
  for (int core = 0; core < NUMCORES; ++core) {
    // NUMLEVELS itself is allowed here, whereas lastPlayed stops at NUMCORES - 1.
    progress.topLevel[core] = within(keys.topLevel[core], NUMLEVELS);
    progress.prevScore[core] = within(keys.prevScore[core], mostCircles);
    progress.bestScore[core] = within(keys.bestScore[core], mostCircles);
  }
  return progress;
}

// Keys must match those in readProgress(), or the field falls back to its default on the next
// load.
Ini writeProgress(const VorlProgress& progress, const Cast& cast) {
  const ProgressKeys& keys = progressKeys();
  Ini ini;
  for (int core = 0; core < NUMCORES; ++core) {
    ini.set(keys.topLevel[core], progress.topLevel[core]);
    ini.set(keys.prevScore[core], progress.prevScore[core]);
    ini.set(keys.bestScore[core], progress.bestScore[core]);
  }
  ini.set(dataKey("begun"), progress.begun);
  ini.set(dataKey("circles"), progress.circles);
  ini.set(dataKey("color"), progress.currentColorScheme);
  ini.set(dataKey("colorLvl"), progress.colorLvl);
  writeStoryFields(ini, progress.bestTime, progress.won, cast);
  ini.set(dataKey("unlockAll"), progress.unlockAll);
  ini.set(dataKey("lastPlayed"), progress.lastPlayed);
  return ini;
}

// One for each colour planet that is complete.
void reportColorAchievements(Game& game) {
  // colorLvl counts from 0, hence the 1. If a planet had 6 colours, a colorLvl of 12 would mean 13
  // unlocked and report 6 and 12. Earlier planets are reported again on each call.
  const int unlocked = game.vorlProgress.colorLvl + 1;
  for (int n = numColorsPerPlanet; n <= unlocked; n += numColorsPerPlanet) {
    vorlSetAch(game, "ACH_UNLOCKC" + (n == colorSchemeCount ? "ALL" : std::to_string(n)));
  }
}

}  // namespace

void vorlLoadData(Game& game) {
  loadPref(game);
  const Ini ini = progressFile(game).load();
  game.vorlProgress = readProgress(ini);
  vorlSetColorScheme(game, game.vorlProgress.currentColorScheme);
  vorlRollGenders(game);
  // The phantom's gender is kept from the save, unlike the two rolled above. The argument of
  // value_or() is evaluated in any case, so a number is drawn from game.effects even when the save
  // has one.
  game.cast.GENDERPHANTOM =
      ini.whole(dataKey("genderphantom"), 0, 1).value_or(game.effects.whole(1));
}

void vorlSaveData(Game& game) {
  savePref(game);
  progressFile(game).save(writeProgress(game.vorlProgress, game.cast));
}

// The phantom's gender is drawn here because default progress has none to carry over.
void vorlResetData(Game& game) {
  progressFile(game).reset(writeProgress({}, {.GENDERPHANTOM = game.effects.whole(1)}));
  vorlLoadData(game);
}

void vorlRecordData(Game& game, RunScore& score) {
  VorlProgress& progress = game.vorlProgress;
  // The exchange marks the run as booked while testing it, so a second call adds nothing. The
  // colour levels, achievements and save below still run on every call.
  if (!std::exchange(score.dataSaved, true)) {
    const int core = game.coreNumber();
    // Stops at the limit: 999,999,990 circles and 25 more give 1,000,000,000.
    progress.circles =
        std::min(progress.circles + circlesFor(game.core, score.lvlScore), mostCircles);
    progress.prevScore[core] = score.lvlScore;
    progress.bestScore[core] = std::max(progress.bestScore[core], score.lvlScore);
  }
  // A loop, since one run can pass several thresholds. vorlCanColorLevelUp() has to come first, as
  // it guards the index colorLvl + 1.
  while (vorlCanColorLevelUp(progress.colorLvl) &&
         progress.circles >= colorThreshold[progress.colorLvl + 1]) {
    ++progress.colorLvl;
  }
  // Must follow the loop, as it reads the new colorLvl; the save comes after both so that the new
  // level is kept.
  reportColorAchievements(game);
  vorlSaveData(game);
}

void vorlSetAch(Game& game, std::string_view id) { game.host().reportAchievement(id); }

void vorlRollGenders(Game& game) {
  game.cast.GENDER = game.effects.whole(1);
  game.cast.GENDER2 = game.effects.whole(1);
}

}  // namespace talven
