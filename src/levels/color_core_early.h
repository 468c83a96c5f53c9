#pragma once

#include "levels/row_draft.h"

// The first levels of the colour core, which bring in colour points and shaded spikes.

namespace talven::levels {

inline constexpr int earlyColorLevels = 5;

void buildEarlyColorLevel(RowTable& table, int level);
// Rows 1 to 9 of the core's medley, which look back on these levels.
void earlyColorMedley(RowDraft& row, double gap);

}  // namespace talven::levels
