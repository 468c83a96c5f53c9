#include "levels/catalogue.h"

namespace talven {

RowTable buildLevel(int core, int level, Random&) {
  RowTable table{.WINSCORE = 12 + core, .tSpeed = level % 2 == 1 ? -0.05 : 0.05};
  table.rows.resize(table.WINSCORE + 1);
  return table;
}

}  // namespace talven
