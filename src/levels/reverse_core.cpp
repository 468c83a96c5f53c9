// The last core: a single level, climbed outward.

#include "levels/builders.h"
#include "levels/row_draft.h"

namespace talven::levels {
namespace {

// A turning gap, and one partner who mirrors the character and has to be caught.
void mirroredPartner(RowDraft& row) {
  row.placeGap(3 * pi / 2 - row.i * pi / 2);
  row.turnGaps(1);
  row.mirrorSpikes = true;
}

}  // namespace

void buildLevelReverse(RowTable& table, Random& random) {
  for (int i = 1; i < table.WINSCORE; ++i) {
    buildRow(table, i, mirroredPartner);
    table.rows[i].spikes.push_back({.spikeTheta = random.real(2 * pi)});
  }
}

}  // namespace talven::levels
