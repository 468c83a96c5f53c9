#pragma once

#include "platform/random.h"
#include "play/row_table.h"

// One builder for each core. Each writes a level into a table that holds the defaults; a boss fight
// that needs no rows leaves them as they are.

namespace talven::levels {

inline constexpr int tutorialLevel = 0;

void buildLevelClassic(RowTable& table, int level);
void buildLevelPartner(RowTable& table, int level);
void buildLevelDuets(RowTable& table, int level);
void buildLevelInvert(RowTable& table, int level);
void buildLevelColor(RowTable& table, int level);
void buildLevelReverse(RowTable& table, Random& random);

}  // namespace talven::levels
