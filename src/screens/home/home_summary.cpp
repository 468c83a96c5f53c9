/*
 * Reads the saved progress, where topLevel[core] is the highest level beaten in a core, to tell
 * which cores are open or finished and where play goes on.
 */
#include "screens/home/home_summary.h"

#include <numeric>

#include "foundation/game.h"

namespace talven {

void selectContinuePoint(Game& game, const ByCore<int>& topLevel) {
  // Cores open in order, so the number of finished ones is the index of the first unfinished. With
  // core 0 finished and core 1 unfinished at 4, this selects level 5 of core 1.
  const auto topCore = std::ranges::count_if(topLevel, [](int top) { return top >= NUMLEVELS; });
  const int core = std::min(static_cast<int>(topCore), NUMCORES - 1);
  game.selectCore(core);
  game.level = std::min(topLevel[core] + 1, NUMLEVELS);
}

bool isCoreOpen(const Progress& progress, int core) {
  return std::reduce(progress.topLevel.begin(), progress.topLevel.end()) >= core * NUMLEVELS;
}

bool isCoreFinished(const Progress& progress, int core) {
  return progress.topLevel[core] >= NUMLEVELS;
}

// Level 0, the tutorial, counts for neither of these.

bool coreZeroDeaths(const Progress& progress, int core) {
  const auto& marks = progress.lvlZeroDeaths[core];
  return std::count(marks.begin() + 1, marks.end(), true) == NUMLEVELS;
}

double coreTotalTime(const Progress& progress, int core) {
  const auto& times = progress.lvlTimeBest[core];
  return isCoreFinished(progress, core) ? std::accumulate(times.begin() + 1, times.end(), 0.0) : 0;
}

}  // namespace talven
