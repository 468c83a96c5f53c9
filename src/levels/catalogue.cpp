/*
 * Turns a core and a level number into a finished row table. The goal row sets the table's size,
 * defaults fill it, and the core's own builder then overwrites what its level needs. The spike
 * total is taken last.
 */
#include "levels/catalogue.h"

#include "foundation/cores.h"
#include "levels/builders.h"
#include "levels/row_draft.h"

namespace talven {
namespace {

using namespace levels;

constexpr double orbitSpeed = 0.05;  // radians per tick

int goalRow(CoreKind core, int level) {
  if (core == LVLCLASSIC && level == tutorialLevel) return 5;
  if (core == LVLPARTNER && isBossLevel(core, level)) return 14;
  if (core == LVLREVERSE) return 10;
  return 12 + storyNumber(core);
}

// Gaps turn against the orbit, and both change direction from one level to the next.
RowTable defaultTable(int WINSCORE, int level) {
  const int gapDir = paritySign(level);
  RowTable table{.WINSCORE = WINSCORE, .tSpeed = -orbitSpeed * gapDir};
  // Row 0 and the goal row both need an entry, hence one more than WINSCORE: the tutorial's goal
  // of 5 gives rows 0 to 5.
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
  const CoreKind kind = storyCores.at(core);
  RowTable table = defaultTable(goalRow(kind, level), level);
  switch (kind) {
    case LVLCLASSIC: buildLevelClassic(table, level); break;
    case LVLPARTNER: buildLevelPartner(table, level); break;
    case LVLDUETS: buildLevelDuets(table, level); break;
    case LVLINVERT: buildLevelInvert(table, level); break;
    case LVLCOLOR: buildLevelColor(table, level); break;
    default: buildLevelReverse(table, random); break;
  }
  // This has to follow the builder, which puts the spikes into the rows; a total taken earlier
  // would miss them.
  table.totalSpikes = countLevelSpikes(table);
  return table;
}

int countLevelSpikes(const RowTable& table) {
  int count = 0;
  for (int i = 1; i < table.WINSCORE; ++i) count += static_cast<int>(table.rows[i].spikes.size());
  return count;
}

}  // namespace talven
