/*
 * Moves settings and story progress between the Game object and storage, with Ini as the form in
 * between. Settings are stored as plain INI text, while progress passes through SaveFile.
 * readProgress and writeProgress only convert, and must agree on their keys; loadData, saveData
 * and resetData pair them with the file. A key that gives no value falls back to a default, so an
 * empty Ini reads as a new game.
 */
#include "foundation/saves.h"

#include <numeric>

#include "foundation/audio.h"
#include "foundation/game.h"
#include "foundation/labels.h"
#include "foundation/save_file.h"
#include "platform/storage.h"

namespace talven {
namespace {

constexpr std::string_view prefFile = "pref.ini";

// SaveFile holds references to the storage and the log, so the result must not outlive
// game.platform.
SaveFile progressFile(const Game& game) {
  return {{.wrapped = "game.sav", .plain = "save.ini"}, game.platform->storage, game.platform->log};
}

// The keys kept for each core and level, named here for both the save and the load.
struct ProgressKeys {
  ByCore<Ini::Key> topLevel;
  ByLevel<Ini::Key> lvlTime;
  ByLevel<Ini::Key> lvlZeroDeaths;
};

// The static is built on the first call and then shared, so later loads and saves don't put the
// key names together again.
const ProgressKeys& progressKeys() {
  static const ProgressKeys keys{coreKeys("toplevel"), levelKeys("lvlTime"),
                                 levelKeys("lvlZeroDeaths")};
  return keys;
}

Progress readProgress(const Ini& ini) {
  const ProgressKeys& keys = progressKeys();
  Progress progress;
  for (int core = 0; core < NUMCORES; ++core) {
    progress.topLevel[core] = ini.whole(keys.topLevel[core], 0, NUMLEVELS).value_or(0);
    // Runs to NUMLEVELS inclusive, so a core has NUMLEVELS + 1 entries, with the tutorial at 0.
    for (int level = 0; level <= NUMLEVELS; ++level) {
      progress.lvlTimeBest[core][level] = readTime(ini, keys.lvlTime[core][level]).value_or(0);
      progress.lvlZeroDeaths[core][level] =
          ini.flag(keys.lvlZeroDeaths[core][level]).value_or(false);
    }
  }
  progress.begun = ini.flag(dataKey("begun")).value_or(false);
  progress.won = ini.flag(dataKey("won")).value_or(false);
  progress.bestTime = readBestTime(ini);
  return progress;
}

Ini writeProgress(const Progress& progress, const Cast& cast) {
  const ProgressKeys& keys = progressKeys();
  Ini ini;
  for (int core = 0; core < NUMCORES; ++core) {
    ini.set(keys.topLevel[core], progress.topLevel[core]);
    for (int level = 0; level <= NUMLEVELS; ++level) {
      ini.set(keys.lvlTime[core][level], progress.lvlTimeBest[core][level]);
      ini.set(keys.lvlZeroDeaths[core][level], progress.lvlZeroDeaths[core][level]);
    }
  }
  ini.set(dataKey("begun"), progress.begun);
  writeStoryFields(ini, progress.bestTime, progress.won, cast);
  return ini;
}

// The fallback works key by key: a file that holds only gender keeps that value and takes the
// other two from `fallback`.
Cast readCast(const Ini& ini, const Cast& fallback) {
  return {
      .GENDER = ini.whole(dataKey("gender"), 0, 1).value_or(fallback.GENDER),
      .GENDER2 = ini.whole(dataKey("gender2"), 0, 1).value_or(fallback.GENDER2),
      .GENDERPHANTOM = ini.whole(dataKey("genderphantom"), 0, 1).value_or(fallback.GENDERPHANTOM)};
}

// Each finished core's total, without the tutorial, in hundredths of a second.
void postBestTimes(const Progress& progress, Host& host) {
  std::int64_t combined = 0;
  int finished = 0;
  for (int core = 0; core < NUMCORES; ++core) {
    if (progress.topLevel[core] != NUMLEVELS) continue;
    const auto& times = progress.lvlTimeBest[core];
    const double total = std::accumulate(times.begin() + 1, times.end(), 0.0);
    const auto score = static_cast<std::int64_t>(toHundredths(total));
    host.postScore("BestTime" + std::to_string(core + 1), score);
    // Adds the converted scores and not the raw times, so the combined score equals the sum of the
    // scores posted above.
    combined += score;
    ++finished;
  }
  if (finished == NUMCORES) host.postScore("BestTimeCombined", combined);
}

}  // namespace

Cast drawCast(Random& random) {
  const int gender = random.whole(1);
  // The upper bound is included, so this draws from 0 to 100: 11 of the 101 values make the pair
  // alike when gender is 0, and 6 when it is 1.
  const bool alike = random.whole(100) <= (gender == 0 ? 10 : 5);
  return {
      .GENDER = gender, .GENDER2 = alike ? gender : 1 - gender, .GENDERPHANTOM = random.whole(1)};
}

bool loadPref(Game& game) {
  const Ini ini{game.platform->storage.read(prefFile).value_or("")};
  Settings& settings = game.settings;
  settings.controlScheme = static_cast<ControlSchemeKind>(
      ini.whole(dataKey("control"), 0, NUMCONTROLOPTIONS - 1).value_or(0));
  settings.uiOn = ini.flag(dataKey("ui")).value_or(true);
  settings.fullscreenOn = ini.flag(dataKey("fullscreen")).value_or(true);
  game.platform->window.setFullscreen(settings.fullscreenOn);
  followHostVolumes(game);
  return ini.flag(dataKey("vorlane")).value_or(false);
}

void savePref(Game& game) {
  const Settings& settings = game.settings;
  Ini ini;
  ini.set(dataKey("control"), static_cast<int>(settings.controlScheme));
  ini.set(dataKey("music"), settings.musicOn);
  ini.set(dataKey("sound"), settings.soundOn);
  ini.set(dataKey("ui"), settings.uiOn);
  ini.set(dataKey("fullscreen"), settings.fullscreenOn);
  ini.set(dataKey("vorlane"), settings.vorlane);
  game.platform->storage.write(prefFile, ini.text());
}

void loadData(Game& game) {
  loadPref(game);
  const Ini ini = progressFile(game).load();
  game.progress = readProgress(ini);
  // The argument is evaluated before the call, so each load draws a cast and advances game.random,
  // even when the file supplies all three values.
  game.cast = readCast(ini, drawCast(game.random));
  if (game.host().pellix_is_cheat_mode_on()) {
    game.progress.topLevel.fill(NUMLEVELS);
    game.progress.won = true;
  }
}

void saveData(Game& game) {
  savePref(game);
  progressFile(game).save(writeProgress(game.progress, game.cast));
  postBestTimes(game.progress, game.host());
}

void resetData(Game& game) {
  Random& random = game.random;
  const Cast cast{
      .GENDER = random.whole(1), .GENDER2 = random.whole(1), .GENDERPHANTOM = random.whole(1)};
  progressFile(game).reset(writeProgress({}, cast));
  // Reads the new progress back, so that memory follows the disk. This also loads the preferences
  // again and applies cheat mode if it is on.
  loadData(game);
}

}  // namespace talven
