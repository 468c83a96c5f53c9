// The first core: one character, one gap, and the kinds of spike brought in one by one.
// Its levels have rows 1-3, 5-7 and 9-11.

#include <algorithm>
#include <array>
#include <cmath>

#include "levels/builders.h"
#include "levels/row_draft.h"

namespace talven::levels {
namespace {

// Tutorial: no spikes; the gap lies on the far and the near side in turn.
void tutorial(RowDraft& row) { row.placeGap(row.i * pi); }

// 1: a spike stands beside the gap, later one on either side; the last ones walk.
void spikesBesideTheGap(RowDraft& row) {
  constexpr std::array distances{pi / 2, pi / 3, pi / 4, pi / 3, pi / 2};
  const double gap = row.placeGap(row.i * pi / 2);
  const double side = paritySign(row.i) * distances[std::min(row.calcLvlBigMod(), 5) - 1];
  const bool moving = row.i >= 10;
  row.add({.at = {gap - side}, .moving = moving});
  if (row.i >= 7) row.add({.at = {gap + side}, .dir = -1, .moving = moving});
}

// 2: the gap turns, with an escort that closes in and widens again from row to row.
void turningGap(RowDraft& row) {
  constexpr std::array divisors{2, 3, 4, 5, 4, 3, 2, 3, 4};
  const double step = pi / divisors[row.calcLvlBigMod() - 1];
  const double gap = row.placeGap(-row.i * pi / 2);
  row.turnGaps(paritySign(row.i));
  const int perSide = row.third();
  row.add(
      {.at = join({fan(perSide, gap - step, -step), fan(perSide, gap + step, step), {gap + pi}}),
       .dir = row.invertDir,
       .moving = true});
}

// 3: three bats circle; a walker keeps pace with one, and at last each has a walker of its own.
void bats(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  if (m <= 5) {
    row.placeGap(pi / 2 + row.i * pi);
    const Angles flock = fan(3, 0, isOdd(row.i) ? pi / 2 : 2 * pi / 3);
    row.add({.at = flock, .kind = bat, .moving = true});
    if (m >= 3) row.add({.at = {flock[1]}, .moving = true});
    return;
  }
  const double gap = row.placeGap(5 * pi / 3);
  row.turnGaps(row.i < 11 ? 1 : -1);
  const double step = isOdd(m) ? pi / 2 : 2 * pi / 3;
  const Angles flock = fan(3, gap + pi - step, step);
  row.add({.at = flock, .kind = bat, .moving = true});
  row.add({.at = flock, .dir = row.i < 10 ? 1 : -1, .moving = true});
}

// 4: growing rings against a turning gap: bats and walkers in turn, then one or the other.
void batsAmongWalkers(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  row.placeGap(0);
  row.turnGaps(1);
  if (m <= 5) {
    const Angles places = m < 5 ? ring(m) : fan(5, 0, pi / 3);
    row.add({.at = places, .kind = {bat, plain}, .dir = -1, .moving = true});
  } else {
    row.add({.at = ring(m - 4), .kind = isOdd(row.i) ? bat : plain, .dir = -1, .moving = true});
  }
}

// 5: double spikes flip between the two sides of the rim, all at once or in a wave.
void doubleSpikes(RowDraft& row) {
  if (row.i <= 2) {
    const double gap = row.placeGap(row.i * pi / 3);
    row.add({.at = fan(8, gap + pi / 3, 3 * pi / 16), .kind = doubleSpike});
    if (row.i == 2)
      for (int k = 0; k < 8; ++k) row.spikes[k].spikeTimer = flipPeriod * k / 8;
  } else if (row.i <= 6) {
    row.placeGap(-row.i * pi / 3);
    row.turnGaps(-1);
    row.add({.at = ring(row.i - 1, pi / 3), .kind = doubleSpike, .moving = true});
  } else {
    const double gap = row.placeGap(row.i * pi / 2);
    if (row.i >= 10) row.turnGaps(1);
    row.add(
        {.at = fan(10, gap + pi / 6, 11 * pi / 60), .kind = doubleSpike, .moving = row.movingDig});
    for (int k = 0; k < 10; ++k) {
      const double fromOneEnd = flipPeriod * k / 10;
      const double fromBothEnds = flipPeriod - std::abs(flipPeriod * k / 9 - flipPeriod / 2);
      row.spikes[k].spikeTimer = isOdd(row.i) ? fromOneEnd : fromBothEnds;
    }
  }
}

// 6: doubles stand across the gap itself, then under circling bats, then in a ring with them.
void doublesAtTheGap(RowDraft& row) {
  const int m = row.calcLvlMod3();
  if (row.third() == 1) {
    const double gap = row.placeGap((row.i + 1) * pi / 2);
    row.invertDir = paritySign(row.i);
    row.movingDig = m == 2;
    row.add({.at = acrossGap(5, gap),
             .kind = doubleSpike,
             .dir = row.invertDir,
             .moving = row.movingDig});
  } else if (row.third() == 2) {
    const double gap = row.placeGap(5 * pi / 3);
    row.turnGaps(1);
    const double reach = m < 3 ? INVERTARC / 2 : INVERTARC;
    row.add({.at = fan(5, 0, pi / 3), .kind = bat, .dir = -1, .moving = true});
    row.add({.at = arc(2 * m + 1, gap - reach, gap + reach), .kind = doubleSpike, .moving = true});
  } else {
    row.placeGap(0);
    row.turnGaps(1);
    row.add({.at = ring(2 * m), .kind = {bat, doubleSpike}, .dir = -1, .moving = true});
  }
}

// 7: jumpers leap at the planet that passes under them: guarded, in fans, and among bats.
void jumpers(RowDraft& row) {
  if (row.i <= 2) {
    row.placeGap(3 * pi / 2);
    row.movingDig = row.i == 2;
    for (double centre : fan(3, 0, pi / 2))
      row.add({.at = fan(3, centre - pi / 12, pi / 12),
               .kind = {plain, jumper, plain},
               .moving = row.movingDig});
    return;
  }
  if (row.third() < 3) {
    const double gap = row.placeGap(row.i * pi / 2);
    row.movingDig = row.third() == 2;
    row.add({.at = fan(row.i, gap - pi / 8, pi / 8), .kind = jumper, .moving = row.movingDig});
  } else {
    const double gap = row.placeGap(pi / 2);
    row.turnGaps(1);
    const Angles near = fan(6, gap - 5 * pi / 12, pi / 6);
    const Angles far = join({fan(2, gap + 7 * pi / 12, pi / 6), fan(2, gap + 5 * pi / 4, pi / 6)});
    row.add({.at = near, .kind = isOdd(row.i) ? bat : jumper, .moving = true});
    row.add({.at = far, .kind = isOdd(row.i) ? jumper : bat, .moving = true});
  }
  row.targetLastSpike();
}

// 8: a growing fan of jumpers opens from the gap's edge; doubles take over more and more of it.
void jumperFans(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double edge = row.placeGap(row.i * pi / 3) - INVERTARC / 2;
  row.movingDig = m > 1;
  row.childTargetSpike = 0;
  if (row.i <= 6) {
    const int count = 4 + 2 * row.i;
    row.add({.at = fan(count, edge, pi / 10),
             .kind = startingWith({plain}, jumper),
             .dir = -1,
             .moving = row.movingDig});
    if (m > 3)
      for (int k = count - count / 4; k < count; ++k) row.spikes[k].kind = doubleSpike;
  } else {
    row.add({.at = fan(3 * m, edge, pi / 8),
             .kind = startingWith({plain, doubleSpike, doubleSpike, jumper, jumper, jumper},
                                  doubleSpike),
             .dir = -1,
             .moving = row.movingDig});
  }
}

// 9: tall spikes reach down to the inner planet: a pair by the gap, then a turning ring with bats.
void tallSpikes(RowDraft& row) {
  const double gap = row.placeGap(-2 * pi / 3 * row.i - pi / 2);
  if (row.inFirstHalf()) {
    row.add({.at = {gap - pi / 3, gap + pi / 3}, .kind = {tall, tallIf(row.i >= 3)}});
    if (row.i == 2) row.add({.at = acrossGap(5, gap), .kind = doubleSpike});
    constexpr double wallStep = 4 * pi / 3 / 13;
    if (row.i == 5) row.add({.at = fan(12, gap + pi / 3 + wallStep, wallStep)});
    return;
  }
  row.turnGaps(1);
  row.add({.at = fan(5, gap + pi / 3, pi / 3), .kind = {tall, bat}, .moving = true});
  if (row.third() == 3) {
    row.add({.at = fan(2, gap + 2 * pi / 3, 2 * pi / 3), .moving = true});
    row.add({.at = fan(4, gap + pi / 2, pi / 3), .moving = true});
  }
}

// Bats over a turning gap, jumpers or doubles on its flanks, and a tall spike opposite.
void besiegedGap(RowDraft& row, double gap) {
  const int perSide = row.i / 2 - 2;
  const Angles flanks =
      join({fan(perSide, gap + 5 * pi / 16, pi / 8), fan(perSide, gap - 5 * pi / 16, -pi / 8)});
  row.turnGaps(-1);
  row.childTargetSpike = 0;
  row.add({.at = acrossGap(3, gap), .kind = bat, .dir = -1, .moving = true});
  row.add({.at = flanks, .kind = isOdd(row.i) ? doubleSpike : jumper, .dir = -1, .moving = true});
  row.add({.at = {gap + pi}, .kind = tall, .dir = -1, .moving = true});
}

// 10: four rows that look back on the core, then every kind at once.
void medley(RowDraft& row) {
  const double gap = row.placeGap(pi / 2 + row.i * pi);
  switch (row.calcLvlBigMod()) {
    case 1:
      row.placeGap(pi / 2);
      row.invertDir = 1;
      row.add({.at = {pi / 6}, .moving = true});
      break;
    case 2:
      row.placeGap(-pi);
      row.turnGaps(-1);
      row.add({.at = {-pi - pi / 4, -pi + pi / 4}, .dir = -1, .moving = true});
      break;
    case 3:
      row.turnGaps(1);
      row.add({.at = ring(6), .kind = {bat, doubleSpike}, .dir = -1, .moving = true});
      break;
    case 4:
      row.add(
          {.at = inPairs(ring(4, 5 * pi / 4)), .kind = {plain, bat}, .dir = -1, .moving = true});
      break;
    default: besiegedGap(row, gap);
  }
}

}  // namespace

void buildLevelClassic(RowTable& table, int level) {
  // The first level keeps the orbit direction that the tutorial taught.
  if (level == 1) table.tSpeed = std::abs(table.tSpeed);
  if (level == tutorialLevel)
    for (int i = 1; i < table.WINSCORE; ++i) buildRow(table, i, tutorial);
  buildRows(table, level,
            {spikesBesideTheGap, turningGap, bats, batsAmongWalkers, doubleSpikes, doublesAtTheGap,
             jumpers, jumperFans, tallSpikes, medley});
}

}  // namespace talven::levels
