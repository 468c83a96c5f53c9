#include "levels/catalogue.h"

#include "levels/cores.h"
#include "levels/row_draft.h"

namespace talven {
namespace {

using namespace levels;

enum StoryCore { classicCore, partnerCore, duetsCore, invertCore, colorCore, reverseCore };

constexpr double orbitSpeed = 0.05;  // radians per tick

int goalRow(int core, int level) {
  if (core == classicCore && level == tutorialLevel) return 5;
  if (core == partnerCore && level == bossLevel) return 14;
  if (core == reverseCore) return 10;
  return 12 + core;
}

// Gaps turn against the orbit, and both change direction from one level to the next.
RowTable defaultTable(int WINSCORE, int level) {
  const int gapDir = paritySign(level);
  RowTable table{.WINSCORE = WINSCORE, .tSpeed = -orbitSpeed * gapDir};
  table.rows.resize(WINSCORE + 1);
  for (int i = 0; i <= WINSCORE; ++i) {
    Row& row = table.rows[i];
    row.invertDir = gapDir;
    if (isOdd(i)) row.digShade = {2, 1};
  }
  return table;
}

}  // namespace

RowTable buildLevel(int core, int level, Random& random) {
  RowTable table = defaultTable(goalRow(core, level), level);
  switch (core) {
    case classicCore: buildLevelClassic(table, level); break;
    case partnerCore: buildLevelPartner(table, level); break;
    case duetsCore: buildLevelDuets(table, level); break;
    case invertCore: buildLevelInvert(table, level); break;
    case colorCore: buildLevelColor(table, level); break;
    case reverseCore: buildLevelReverse(table, random); break;
  }
  for (const Row& row : table.rows) table.totalSpikes += static_cast<int>(row.spikes.size());
  return table;
}

}  // namespace talven
