// The fifth core: colour points paint the characters, a gap opens only to its own shade, and a
// shaded spike spares that shade. Its levels have rows 1-4, 6-10 and 12-15; the second half begins
// on row 8.

#include <cmath>

#include "levels/builders.h"
#include "levels/color_core_early.h"
#include "levels/row_draft.h"

namespace talven::levels {
namespace {

// 6: four two-sided points; in the second half both gaps, and the posts between, share one shade.
void twoSidedPoints(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(row.i * pi / 3);
  if (row.inFirstHalf()) {
    row.invertDist = pi / 2;
    row.setPoints({.at = ringAround(4, gap), .shade = {row.shadeA, row.shadeB}, .twoSided = true});
    row.add({.at = {gap + 5 * pi / 6, gap + 5 * pi / 3}, .shade = {row.shadeA, row.shadeB}});
    if (m > 2) row.add({.at = row.ringBySlot(8), .kind = bat, .moving = true, .shade = row.shadeA});
    if (m > 4)
      row.add({.at = fan(2, gap + 7 * pi / 6, pi / 6),
               .kind = doubleSpike,
               .dir = alternating(-1),
               .shade = row.shadeB});
    return;
  }
  row.matchGapShades();
  row.setPoints({.at = onBothSides({gap - pi / 3, gap + pi / 3}),
                 .shade = inShares({1, 2}),
                 .twoSided = true});
  row.add({.at = ringAround(2, gap), .kind = tall, .shade = row.shadeA});
  if (m > 2)
    row.add({.at = onBothSides({gap - pi / 5, gap + pi / 5}),
             .kind = jumper,
             .shade = inShares({1, 2})});
  if (m > 4) row.add({.at = ring(2, gap), .kind = doubleSpike, .shade = {1, 2}});
}

// Four points, starting midway between the gaps, of which only the first has gap 0's shade.
void setScarcePoints(RowDraft& row, int travel) {
  row.setPoints({.at = ring(4, row.invertStart + row.invertDist / 2),
                 .shade = startingWith({row.shadeA}, row.shadeB),
                 .travel = travel,
                 .twoSided = {true, false}});
}

// Walkers go with the orbit and bats against it, in alternate shades.
void addCounterflow(RowDraft& row, int walkers, int bats, const Pattern<int>& owner) {
  row.add(
      {.at = ring(walkers), .dir = row.orbitDir, .moving = true, .owner = owner, .shade = {1, 2}});
  if (bats == 0) return;
  row.add({.at = ring(bats),
           .kind = bat,
           .dir = -row.orbitDir,
           .moving = true,
           .owner = owner,
           .shade = {1, 2}});
}

void setOrbitingPoints(RowDraft& row) {
  row.setPoints({.at = ringAround(2, row.invertStart),
                 .shade = {row.shadeA, row.shadeB},
                 .travel = row.orbitDir,
                 .twoSided = true});
}

// On every spot a double for each character, each in a shade of its own.
void addShadedPairs(RowDraft& row, const Angles& spots, const Pattern<double>& timer) {
  row.add({.at = inPairs(spots),
           .kind = doubleSpike,
           .timer = timer,
           .owner = {1, 2},
           .shade = {1, 2}});
}

// 7: walkers and bats in alternate shades; then pairs of owned doubles that flip out of step.
void ownersAndShades(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGaps(row.i * pi / 3 + pi / 6, pi / 2);
  if (row.inFirstHalf()) {
    setScarcePoints(row, m > 4 ? -row.orbitDir : 0);
    addCounterflow(row, m == 1 ? 2 : m <= 3 ? 4 : 6, m <= 2 ? 0 : m <= 4 ? 6 : 10, 0);
    return;
  }
  setOrbitingPoints(row);
  const int pairs = m + 1;
  if (m <= 2) return addShadedPairs(row, fan(pairs, gap + pi / 4, pi / pairs), {0, flipPeriod});

  const Angles spots = fan(pairs, gap + 2 * pi / 3, (m < 6 ? 3 * pi / 2 : 2 * pi) / pairs);
  for (int pair = 0; pair < pairs; ++pair) {
    const double timer = flipPeriod * pair / pairs;
    addShadedPairs(row, {spots[pair]}, {timer, std::fmod(timer + flipPeriod / 2, flipPeriod)});
  }
}

// Gap 0's shade lies on both gaps' centres, and the other shade on the edges of gap 0.
void setPointsInGaps(RowDraft& row, double gap) {
  row.setPoints({.at = ring(2, gap), .shade = row.shadeA});
  row.addPoints({.at = acrossGap(2, gap), .shade = row.shadeB});
}

// Each character's spikes stand on the edges of its own gap.
void addEdgeGuards(RowDraft& row, double gap, SpikeKind first) {
  row.add({.at = onBothSides(acrossGap(2, gap)),
           .kind = {first, plain},
           .owner = inShares({1, 2}),
           .shade = row.shadeB});
}

void addOwnedBats(RowDraft& row) {
  row.add({.at = row.ringBySlot(6),
           .kind = bat,
           .moving = true,
           .owner = {1, 2},
           .shade = {row.shadeA, row.shadeB}});
}

// Both gaps ask for one shade, and three points of alternate shades lie across each.
void setSixPoints(RowDraft& row, double gap, int travel) {
  row.matchGapShades();
  row.setPoints({.at = onBothSides(fan(3, gap - pi / 4, pi / 4)), .travel = travel});
}

// A ring of owned jumpers against the orbit and, if `crossed`, one of the other shade with it.
void addJumperRings(RowDraft& row, bool crossed) {
  const auto addRing = [&row](int dir, const Pattern<int>& owner, int shade) {
    row.add({.at = row.ringBySlot(6),
             .kind = jumper,
             .dir = dir,
             .moving = true,
             .owner = owner,
             .shade = shade});
  };
  addRing(-row.orbitDir, {2, 1}, row.shadeB);
  if (crossed) addRing(row.orbitDir, {1, 2}, row.shadeA);
}

// 8: points inside guarded gaps; then six points, and rings of jumpers that cross.
void sixPoints(RowDraft& row) {
  const int m = row.calcLvlMod();
  if (row.inFirstHalf()) {
    const double gap = row.placeGap(-2 * row.i * pi / 5);
    setPointsInGaps(row, gap);
    if (m == 2)
      row.add({.at = onBothSides(acrossGap(5, gap)), .kind = doubleSpike, .shade = {1, 2}});
    if (m > 2) addEdgeGuards(row, gap, tallIf(isOdd(row.i)));
    if (m > 3) row.add({.at = ringAround(2, gap), .kind = doubleSpike, .shade = {1, 2}});
    if (m > 4) addOwnedBats(row);
    return;
  }
  const double gap = row.placeGap(-row.i * pi / 2);
  setSixPoints(row, gap, m > 4 ? -row.orbitDir : 0);
  if (m <= 1) {
    row.add({.at = join({acrossGap(3, gap), acrossGap(4, gap + pi)}),
             .kind = m == 0 ? doubleSpike : jumper,
             .shade = {1, 2}});
    row.targetLastSpike();
  } else {
    addJumperRings(row, m > 3);
    if (m == 6) row.spikes[0].kind = doubleSpike;
  }
}

// Gap 1 swings close to gap 0, over three points. Their third shade opens the gaps that shade 1
// opens, but no spike spares it.
void narrowSwing(RowDraft& row, double gap, int m) {
  const double step = isOdd(m) ? -pi / 3 : pi / 3;
  const Angles points = fan(3, gap - step / 2, step);
  row.moveSecondGap(isOdd(m) ? INVERTHALFSIN2 : INVERTHALFSIN);
  row.setPoints({.at = points, .shade = {1, 2, 3}});
  if (m == 1) row.add({.at = {gap - pi / 2}, .shade = 1});
  if (m == 2) row.add({.at = {gap + pi / 2}, .shade = 2});
  if (m > 2)
    row.add({.at = inPairs({points[0], points[2]}),
             .kind = {jumper, tall},
             .owner = {1, 2},
             .shade = {row.shadeB, row.shadeA}});
  if (m > 4) {
    row.addPoints({.at = {points[1] + pi}, .shade = row.shadeB, .twoSided = true});
    row.add({.at = row.ringBySlot(6),
             .kind = bat,
             .moving = true,
             .owner = inShares({1, 2, 2}),
             .shade = row.shadeB});
  }
}

// 9: gap 1 swings, and each character has a spike of its own on the outer points.
void swingingGap(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(row.i * pi / 7);
  if (!row.inFirstHalf()) return narrowSwing(row, gap, m);

  row.moveSecondGap(INVERTSIN);
  row.setPoints({.at = fan(3, gap - pi / 2, pi / 2), .shade = {row.shadeA, row.shadeB}});
  if (m > 1)
    row.add({.at = inPairs(ring(2, gap - pi / 2)),
             .kind = {tall, plain},
             .owner = {1, 2},
             .shade = {row.shadeA, m == 2 ? row.shadeB : row.shadeA}});
  if (m > 4)
    row.add({.at = fan(3, gap - pi / 4, pi / 4),
             .kind = doubleSpike,
             .owner = 2,
             .shade = m == 5 ? row.shadeA : row.shadeB});
}

// 10: each row looks back on an earlier level.
void medley(RowDraft& row) {
  const double gap = row.placeGap(row.i * pi / 4);
  switch (row.calcLvlBigMod()) {
    case 9:
      row.invertDist = pi / 3;
      setScarcePoints(row, -row.orbitDir);
      addCounterflow(row, 2, 6, {1, 2});
      break;
    case 10:
      row.invertDist = pi / 2;
      setOrbitingPoints(row);
      addShadedPairs(row, fan(3, gap - pi / 6, -pi / 6), {0, flipPeriod});
      addShadedPairs(row, fan(3, gap + 7 * pi / 6, pi / 6), {0, flipPeriod});
      break;
    case 11:
    case 12:
      setPointsInGaps(row, gap);
      addEdgeGuards(row, gap, plain);
      addOwnedBats(row);
      row.add({.at = onBothSides(fan(3, gap + pi / 3, pi / 6)),
               .kind = doubleSpike,
               .timer = flipPeriod - 10,
               .shade = inShares({row.shadeA, row.shadeB})});
      break;
    case 13:
      setSixPoints(row, gap, 0);
      addJumperRings(row, true);
      break;
    default: earlyColorMedley(row, gap);
  }
}

}  // namespace

void buildLevelColor(RowTable& table, int level) {
  if (level <= earlyColorLevels) return buildEarlyColorLevel(table, level);
  buildRows(table, level - earlyColorLevels,
            {twoSidedPoints, ownersAndShades, sixPoints, swingingGap, medley});
}

}  // namespace talven::levels
