// The third core: two characters on opposite sides, and two gaps that either of them may use.
// Its levels have rows 1-4, 6-8 and 10-13.

#include <algorithm>
#include <array>

#include "levels/builders.h"
#include "levels/row_draft.h"

namespace talven::levels {
namespace {

// 1: two opposite gaps turn together, past walkers, bats, doubles and jumpers.
void twoGaps(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  const double gap = row.placeGap(-pi / 2);
  row.turnGaps(1);
  if (m <= 3) {
    const int count = m == 1 ? 2 : 4;
    row.add({.at = ring(count, gap + INVERTARC * pi / count),
             .kind = startingWith({tallIf(m == 2)}, plain),
             .dir = m == 1 ? -1 : 1,
             .moving = true});
  } else if (m <= 6) {
    const Angles flock = fan(3, -pi / 6, pi / 6);
    row.add({.at = m == 5 ? flock : onBothSides(flock),
             .kind = bat,
             .dir = m == 4 ? -1 : 1,
             .moving = true});
  } else if (m <= 9) {
    row.add({.at = onBothSides(acrossGap(m - 4, gap)), .kind = doubleSpike, .moving = true});
  } else {
    row.add({.at = onBothSides(fan(m - 7, gap + pi / 6, -pi / 6)), .kind = jumper, .moving = true});
    row.childTargetSpike = 0;
  }
}

// 2: the gaps come closer, with a spike between or beside them; from row 8 they turn.
void closerGaps(RowDraft& row) {
  const double gap = row.placeGap(row.i * pi / 2);
  if (row.i <= 2) {
    row.invertDist = pi / 2;
  } else if (row.i <= 7) {
    row.invertDist = -pi / 2;
    if (row.i <= 4)
      row.add({.at = {gap - pi / 4}});
    else
      row.add({.at = {gap + pi / 2, gap - pi}, .kind = {plain, tallIf(row.i == 7)}});
  } else {
    row.invertDist = row.i == 8 ? pi / 2 : row.i == 10 ? -pi / 2 : pi / 3;
    row.turnGaps(row.i == 8 ? 1 : -1);
    row.add({.at = ring(row.i == 8 ? 2 : 4, gap + row.invertDist / 2),
             .kind = {row.i == 11 ? bat : plain, plain},
             .moving = true});
    if (row.i >= 12) row.spikes[row.i - 12].kind = tall;
  }
}

// One spike at the outer edge of two touching gaps, and one two thirds of a turn further on.
Angles sentries(double gap) { return fan(2, gap - pi / 6, 4 * pi / 3); }

// 3: the gaps touch or nearly so, hemmed in by two spikes; jumpers and doubles fill the last rows.
void touchingGaps(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  const double gap = row.placeGaps(row.i * pi / 2, pi / 3);
  if (m <= 4) {
    row.invertDist = isOdd(m) ? -pi / 3 : -pi / 2;
    row.add({.at = {gap - row.invertDist / 2, gap + row.invertDist / 2},
             .kind = {tallIf(m > 2), plain},
             .dir = alternating(1)});
  } else if (m == 5) {
    row.add({.at = {gap - pi / 6}, .dir = -1});
  } else if (m <= 7) {
    if (m == 6) row.turnGaps(-1);
    row.add({.at = sentries(gap), .dir = -1, .moving = row.movingDig});
  } else {
    row.add({.at = sentries(gap)});
    row.add({.at = fan(3, gap + 7 * pi / 12, -pi / 12), .kind = jumper});
    if (m > 8) row.add({.at = fan(m - 7, gap - 3 * pi / 4, pi / 12), .kind = doubleSpike});
    row.childTargetSpike = 2;
  }
}

// 4: a tall spike stands where the gaps meet; later, rings of them that walk on every other row.
void tallBetweenTheGaps(RowDraft& row) {
  const int m = row.calcLvlMod();
  if (row.inFirstHalf()) {
    const double gap = row.placeGaps(-pi / 6 + row.i * pi / 2, pi / 3);
    if (m > 2) row.add({.at = {gap + 2 * pi / 3}});
    if (m > 3) {
      row.add({.at = {gap - pi / 3}, .kind = m == 4 ? jumper : tall});
      row.targetLastSpike();
    }
    row.add({.at = ring(2, gap + pi / 6), .kind = tall});
    return;
  }
  const double gap = row.placeGaps(row.i * pi / 6, isOdd(m) ? 2 * pi / 3 : -pi / 3);
  if (isOdd(row.i))
    row.add({.at = ring(4, gap + pi / 3), .kind = {m > 2 ? doubleSpike : tall, tall}, .dir = -1});
  else
    row.add({.at = ring(2, gap + pi / 3), .kind = tall, .dir = -1, .moving = true});
}

// 5: gap 1 opens only once gap 0 has been dug; doubles, bats and jumpers gather around it.
void secondGapWaits(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  row.invertToggle = true;
  if (m == 1) {
    row.placeGaps(pi / 4, pi / 3);
    return;
  }
  const double gap = row.placeGaps(row.i * pi / 2, isOdd(row.i) ? 7 * pi / 12 : 2 * pi / 3);
  const double farEdge = gap + row.invertDist + INVERTARC / 2;
  if (m == 5) {
    row.turnGaps(-1);
    row.add({.at = {gap - pi / 6}, .dir = -1, .moving = true});
    return;
  }
  row.add({.at = {gap - pi / 6}, .kind = tallIf(m > 5 && !isOdd(row.i))});
  row.add({.at = m < 5 ? fan(m - 2, farEdge, pi / 4) : fan(std::min(m - 5, 5), farEdge, -pi / 12),
           .kind = doubleSpike});
  if (m >= 8) row.add({.at = fan(std::min(m - 7, 3), farEdge + pi / 12, pi / 5), .kind = bat});
  if (m >= 10) row.add({.at = fan(m - 9, gap + pi / 6, -pi / 12), .kind = jumper});
}

// A spike at the edge of gap 0, and a row of tall ones a sixth of a turn apart from gap 1 on.
void tallFence(RowDraft& row, int tallCount) {
  const double gap = row.placeGaps(-row.i * 2 * pi / 3, -2 * pi / 3);
  row.add({.at = {gap + pi / 6}});
  row.add({.at = fan(tallCount, gap - pi / 2, -pi / 3), .kind = tall});
}

// 6: the waiting gap touches the first, with a tall spike between them; then fences of tall spikes.
void waitingGapAndTallSpikes(RowDraft& row) {
  row.invertToggle = true;
  if (row.third() == 3) return tallFence(row, row.calcLvlMod() - 1);

  const double gap = row.placeGaps(row.i * pi / 3, pi / 3);
  row.add({.at = acrossGap(2, gap), .kind = {tallIf(row.i == 8), tall}});
  if (row.i >= 3) row.add({.at = fan(4, gap + 2 * pi / 3, pi / 12), .kind = doubleSpike});
  if (row.i == 6 || row.i == 7) {
    row.add({.at = fan(4, gap + pi, pi / 12), .kind = jumper});
    row.targetLastSpike();
  }
}

// Gap 1 swings close to gap 0, on a side that changes from row to row.
void swingBesideFirstGap(RowDraft& row) {
  row.moveSecondGap(isOdd(row.i) ? INVERTHALFSIN2 : INVERTHALFSIN);
}

// Up to six spikes a sixth of a turn apart, starting with those in the swinging gap's way.
void swingPosts(RowDraft& row, double gap, int count, int dir = 1) {
  const double step = -paritySign(row.i) * pi / 3;
  Angles places = join({fan(4, gap - step / 2, step), fan(2, gap - 3 * step / 2, -step)});
  places.resize(count);
  row.add({.at = places,
           .kind = startingWith({plain, plain, plain, doubleSpike}, plain),
           .dir = dir,
           .moving = row.movingDig});
}

// 7: gap 1 swings past standing spikes: all the way round at first, then close to gap 0.
void swingingGap(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  const double gap = row.placeGap(row.i * pi / 2);
  if (m > 6) {
    swingBesideFirstGap(row);
    swingPosts(row, gap, std::min(m - 4, 5));
    return;
  }
  row.moveSecondGap(INVERTSIN);
  const Angles edges = acrossGap(2, gap);
  if (m >= 2)
    row.add({.at = m < 5 ? edges : onBothSides(edges),
             .kind = {tallIf(!isOdd(row.i)), plain},
             .dir = alternating(1)});
  if (m == 6) row.add({.at = {gap + pi / 2}, .kind = doubleSpike});
}

void chainRow(RowDraft& row, int count, SpikeKind kind, bool moving) {
  const double gap = row.placeGap(row.i * pi / 2);
  row.moveSecondGap(INVERTCHAIN);
  row.invertToggle = !row.inFirstHalf();
  if (count > 0) row.add({.at = ring(count, gap - pi / 6), .kind = kind, .moving = moving});
}

// 8: the gaps inch around the planet in turn, through a ring of one kind of spike.
void chain(RowDraft& row) {
  const int count = row.i == 1 ? 0 : row.i <= 3 ? 3 : row.i <= 8 ? 4 : 6;
  const std::array kinds{jumper, doubleSpike, tallIf(count < 6)};
  chainRow(row, count, kinds[row.i % 3], row.i >= 12);
}

// 9: spikes part from the gap's centre while gap 1 swings; then jumpers walk at the quarters.
void partingSpikes(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(row.i * pi / 4);
  if (row.i > 7) {
    swingBesideFirstGap(row);
    row.add({.at = ring(4),
             .kind = {jumper, isOdd(row.i) ? doubleSpike : jumper},
             .dir = {m == 5 ? -1 : 1, 1},
             .moving = true});
    return;
  }
  row.moveSecondGap(INVERTSIN);
  const auto part = [&row](double angle, SpikeKind first) {
    row.add(
        {.at = inPairs({angle}), .kind = {first, plain}, .dir = alternating(-1), .moving = true});
  };
  part(gap, tallIf(m == 1));
  if (m > 2) part(gap + pi, m > 4 ? doubleSpike : tallIf(m == 3));
  if (m > 4) row.add({.at = ring(2, gap), .kind = bat, .dir = -1, .moving = true});
}

// The medley's first four rows, on which the gaps touch.
void medleyOpening(RowDraft& row) {
  const double gap = row.placeGaps(row.i < 4 ? pi / 2 : 11 * pi / 6, row.i == 1 ? -pi / 3 : pi / 3);
  switch (row.i) {
    case 1: row.add({.at = acrossGap(2, gap), .dir = alternating(1)}); break;
    case 2: row.add({.at = sentries(gap)}); break;
    case 3:
      row.add({.at = sentries(gap)});
      row.add({.at = fan(2, gap + 2 * pi / 3, pi / 6), .kind = jumper});
      row.add({.at = fan(2, gap - 3 * pi / 4, pi / 6), .kind = doubleSpike});
      row.childTargetSpike = 2;
      break;
    case 4:
      row.add({.at = ring(2, gap + pi / 6), .kind = {plain, tall}});
      row.add({.at = {gap + 2 * pi / 3, gap - pi / 3}, .kind = {plain, jumper}});
      break;
  }
}

// 10: each row looks back on an earlier level.
void medley(RowDraft& row) {
  const double gap = row.invertStart;
  switch (row.calcLvlBigMod()) {
    case 5:
      row.moveSecondGap(INVERTHALFSIN);
      swingPosts(row, gap, 4);
      break;
    case 6:
      row.add({.at = onBothSides(fan(4, gap - pi / 6, pi / 6)),
               .kind = jumper,
               .dir = -1,
               .moving = true});
      row.childTargetSpike = 0;
      break;
    case 7:
      row.placeGap(0);
      row.moveSecondGap(INVERTSIN);
      row.add({.at = ring(8), .kind = {bat, doubleSpike}, .dir = -1});
      break;
    case 8: tallFence(row, 4); break;
    case 9: chainRow(row, 6, jumper, true); break;
    case 10:
      row.moveSecondGap(INVERTHALFSIN2);
      row.turnGaps(-1);
      swingPosts(row, gap, 6, -1);
      break;
    case 11:
      row.add({.at = onBothSides(fan(6, gap - pi / 6, pi / 12)),
               .kind = doubleSpike,
               .dir = -1,
               .moving = true,
               .timer = inShares({0.0, flipPeriod})});
      break;
    default: medleyOpening(row);
  }
}

}  // namespace

void buildLevelDuets(RowTable& table, int level) {
  buildRows(table, level,
            {twoGaps, closerGaps, touchingGaps, tallBetweenTheGaps, secondGapWaits,
             waitingGapAndTallSpikes, swingingGap, chain, partingSpikes, medley});
}

}  // namespace talven::levels
