/*
 * Writes a finished level into the progress and picks the next room, or enters the level's room
 * again. winGame records, then saves, then leaves, so the save holds the new result.
 */
#include "play/level_result.h"

#include "foundation/audio.h"
#include "foundation/game.h"
#include "foundation/saves.h"

namespace talven {
namespace {

void recordResult(Game& game, int core, int level) {
  Progress& progress = game.progress;
  LevelRun& run = game.run;
  progress.begun = true;
  progress.topLevel[core] = std::max(progress.topLevel[core], level);
  if (game.speedRun.speedRun) game.speedRun.speedTime[core][level] = run.lvlTime;
  // A voided run still raises topLevel, but sets no records.
  if (!run.validTime) return;

  double& best = progress.lvlTimeBest[core][level];
  // A best time of 0 or less stands for none yet, so the first valid result replaces it whatever
  // its length.
  run.firstComplete = best <= 0;
  if (run.firstComplete || run.lvlTime < best) best = run.lvlTime;
  if (run.lvlDeaths == 0) progress.lvlZeroDeaths[core][level] = true;
}

// The colour core has no boss: its cutscene comes before the reverse level.
bool endsCore(const Game& game) {
  return game.level == (checkLvlColor(game.core) ? NUMLEVELS - 1 : NUMLEVELS);
}

}  // namespace

void winGame(Game& game) {
  const bool speedRun = game.speedRun.speedRun;
  if (checkLvlReverse(game.core)) {
    // The reverse level is booked as level NUMLEVELS of the colour core, whose own levels end one
    // short of that.
    recordResult(game, storyNumber(LVLCOLOR), NUMLEVELS);
    game.progress.won = true;
    saveData(game);
    stopAllAudio(game);
    return gotoRoom(game, speedRun ? rmEnd : rmFinalScene);
  }
  recordResult(game, game.coreNumber(), game.level);
  saveData(game);
  if (speedRun || !endsCore(game)) return gotoRoom(game, rmWinLevel);
  // resumeSong takes 0 as nothing to resume.
  game.audio.songPosition = 0;
  gotoRoom(game, rmCutscene);
}

void restartLevel(Game& game) {
  if (game.speedRun.speedRun) return;
  game.audio.songPosition = musicPosition(game);
  stopAllAudio(game);
  gotoRoom(game, rmGame);
}

}  // namespace talven
