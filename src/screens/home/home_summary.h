#pragma once

#include "foundation/records.h"

// What the homes make of the player's progress. Cores are given by number.

namespace talven {

struct Game;

// Selects the first unbeaten level of the first unfinished core.
void selectContinuePoint(Game& game, const ByCore<int>& topLevel);

// A core opens once as many levels are beaten as the cores before it hold.
bool isCoreOpen(const Progress& progress, int core);
bool isCoreFinished(const Progress& progress, int core);
// Every level of the core has been won without a death.
bool coreZeroDeaths(const Progress& progress, int core);
// The sum of its best times; 0 until the core is finished.
double coreTotalTime(const Progress& progress, int core);

}  // namespace talven
