#pragma once

#include "platform/random.h"
#include "play/row_table.h"

namespace talven {

// The row table of a level of the story. `core` counts from 0 (classic) to 5 (the reverse level);
// level 0 of core 0 is the tutorial and level 11 a boss fight. Only the reverse level uses
// `random`.
RowTable buildLevel(int core, int level, Random& random);

// The spikes between the start and the goal planet: those of rows 1 to WINSCORE - 1.
int countLevelSpikes(const RowTable& table);

}  // namespace talven
