/*
 * Turns level rules into finished rows. buildRows picks a rule by level number and passes it to
 * buildRow for each row that is no checkpoint; buildRow drafts a copy of the row, lets the rule
 * change it and puts the result back. Layers expand into single spikes and points in the order of
 * their angles.
 */
#include "levels/row_draft.h"

#include <iterator>
#include <utility>

namespace talven::levels {
namespace {

RowSpike unplacedSpike(const SpikeLayer& layer, int k, int count) {
  return {.kind = layer.kind.at(k, count),
          .spikeDir = layer.dir.at(k, count),
          .movingSpikes = layer.moving,
          .spikeTimer = layer.timer.at(k, count),
          .spikeHidden = layer.owner.at(k, count),
          .spikeShade = layer.shade.at(k, count)};
}

}  // namespace

// The Row base is copied first, so digShade is filled when shadeA and shadeB read it; they keep
// those values after matchGapShades. The sign of tSpeed becomes orbitDir: -0.4 gives 0 - 1 = -1.
RowDraft::RowDraft(const RowTable& table, int row)
    : Row(table.rows[row]),
      i(row),
      orbitDir((table.tSpeed > 0) - (table.tSpeed < 0)),
      shadeA(digShade[0]),
      shadeB(digShade[1]),
      WINSCORE_(table.WINSCORE) {}

int RowDraft::calcLvlBigMod() const { return i - (third() - 1); }

int RowDraft::calcLvlMod() const {
  const int place = i % ((WINSCORE_ + 1) / 2);
  return place >= calcCheckpoint1(WINSCORE_) ? place - 1 : place;
}

// A checkpoint row itself gives 0 and the row after it 1.
int RowDraft::calcLvlMod3() const {
  if (third() == 1) return i;
  return i - (third() == 2 ? calcCheckpoint1(WINSCORE_) : calcCheckpoint2(WINSCORE_));
}

int RowDraft::third() const {
  if (i < calcCheckpoint1(WINSCORE_)) return 1;
  return i < calcCheckpoint2(WINSCORE_) ? 2 : 3;
}

double RowDraft::placeGaps(double angle, double distance) {
  invertDist = distance;
  return placeGap(angle);
}

void RowDraft::turnGaps(int dir) {
  movingDig = true;
  invertDir = dir;
}

void RowDraft::moveSecondGap(GapMotion motion) {
  invertDistMoving = true;
  invertDistMoveType = motion;
}

void RowDraft::add(const SpikeLayer& layer) {
  const int count = static_cast<int>(layer.at.size());
  for (int k = 0; k < count; ++k) {
    spikes.push_back(unplacedSpike(layer, k, count));
    spikes.back().spikeTheta = layer.at[k];
  }
}

void RowDraft::addAnywhere(const SpikeLayer& layer) {
  // Item 0 of a layer of one takes each pattern's first value; `layer.at` is not read.
  spikes.push_back(unplacedSpike(layer, 0, 1));
}

// With count 4 and two spikes in the row, the ring starts at from + 2 * 2 * pi / 4, half a turn
// on.
Angles RowDraft::ringBySlot(int count, double from) const {
  return ring(count, from + spikeCount() * 2 * pi / count);
}

void RowDraft::setPoints(const PointLayer& layer) {
  colorPoints.clear();
  addPoints(layer);
}

void RowDraft::addPoints(const PointLayer& layer) {
  const int count = static_cast<int>(layer.at.size());
  for (int k = 0; k < count; ++k) {
    const int travel = layer.travel.at(k, count);
    colorPoints.push_back({.colorTheta = layer.at[k],
                           .colorShade = layer.shade.at(k, count),
                           .colorMoving = travel != 0,
                           .colorDir = travel < 0 ? -1 : 1,
                           .colorDouble = layer.twoSided.at(k, count)});
  }
}

void buildRow(RowTable& table, int row, LevelRule rule) {
  RowDraft draft(table, row);
  rule(draft);
  // Only the Row part is kept; the draft's own fields end here.
  table.rows[row] = std::move(draft);
}

void buildRows(RowTable& table, int level, std::initializer_list<LevelRule> rules) {
  if (level < 1 || level > std::ssize(rules)) return;
  const LevelRule rule = rules.begin()[level - 1];
  for (int row = 1; row < table.WINSCORE; ++row)
    if (!checkIsCheckpoint(table.WINSCORE, row)) buildRow(table, row, rule);
}

}  // namespace talven::levels
