// The second core: the next planet stands still, and chasers run after a character who has dug in.
// Its levels have rows 1-3, 5-8 and 10-12.

#include "foundation/cores.h"
#include "levels/builders.h"
#include "levels/row_draft.h"

namespace talven::levels {
namespace {

// Places the gap, with the next planet waiting opposite it.
double placeGapAndChild(RowDraft& row, double gap) {
  row.childT = gap + pi;
  return row.placeGap(gap);
}

// Walkers that keep their places around a turning gap.
void carousel(RowDraft& row, const Angles& places, const Pattern<SpikeKind>& kind) {
  row.turnGaps(paritySign(row.i));
  row.add({.at = places, .kind = kind, .dir = row.invertDir, .moving = true});
}

Angles carouselPlaces(int count, double gap) { return arc(count, gap + pi / 4, gap + 7 * pi / 4); }

// 1: spikes flank the waiting planet, bats join them, and at last a full rim turns with the gap.
void standingPlanets(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  const double gap = placeGapAndChild(row, pi / 4 + row.i * pi / 2);
  if (row.third() < 3) {
    const Angles ground = m == 1 ? fan(2, gap + 3 * pi / 4, pi / 2) : ringAround(4, gap);
    row.add({.at = ground});
    if (m == 3) row.add({.at = {ground[0], ground[1]}, .kind = bat});
    if (m >= 4) row.add({.at = row.ringBySlot(m - 3), .kind = bat, .moving = true});
  } else if (m == 8) {
    carousel(row, carouselPlaces(12, gap), plain);
  } else if (m == 9) {
    carousel(row, carouselPlaces(16, gap), inShares({plain, doubleSpike, doubleSpike, plain}));
  } else {
    carousel(row, ring(16, gap + 5 * pi / 16), inShares({plain, doubleSpike, plain, doubleSpike}));
  }
}

// A tall post between the gap and the next planet, then a wall with doubles in its openings.
void postAndWall(RowDraft& row, int spikes, int doubles, double step) {
  const double gap = row.placeGap(-row.i * pi / 3);
  row.childT = gap + pi / 2;
  row.add({.at = {gap + pi / 4}, .kind = tall});
  row.add({.at = fan(spikes, gap + pi / 2, step)});
  row.add({.at = fan(doubles, gap + pi / 2 + step / 2, step), .kind = doubleSpike});
}

// 2: the planet waits right under the gap, among tall spikes and doubles; walls in between.
void tallSpikesAndDoubles(RowDraft& row) {
  const int m = row.calcLvlMod3();
  if (row.third() == 2) return postAndWall(row, m == 1 ? 2 : 5, m >= 3 ? 2 * (m - 2) : 0, pi / 3);

  const bool last = row.third() == 3;
  const double gap = row.placeGap(row.i * pi - (last ? pi / 2 : 0));
  row.childT = gap;
  if (last || m >= 2) row.add({.at = ringAround(2, gap), .kind = doubleSpike});
  if (last ? m <= 2 : m == 3)
    row.add(
        {.at = onBothSides(fan(2, gap + 5 * pi / 12, pi / 6)), .kind = doubleSpike, .timer = 0});
  if (last && m == 1) row.add({.at = acrossGap(3, gap + pi), .kind = doubleSpike});
  if (last) row.add({.at = acrossGap(5, gap), .kind = doubleSpike});
  row.add({.at = ring(4, gap - pi / 4), .kind = tall});
}

// A bat over a spike bars the short way to the next planet; chasers wait from `firstChaser` on.
void barredShortCut(RowDraft& row, double gap, int chasers, double firstChaser) {
  row.childT = gap + 2 * pi / 3;
  row.add({.at = inPairs({gap + pi / 3}), .kind = {bat, plain}});
  row.add({.at = ring(chasers, firstChaser), .kind = chaser});
}

void chasersUnderBats(RowDraft& row, double gap, int size) {
  row.add({.at = ringAround(2 * size, gap), .kind = chaser, .dir = -1});
  if (size > 1)
    row.add({.at = row.ringBySlot(size), .kind = bat, .dir = -paritySign(row.i), .moving = true});
}

// 3: the first chasers: behind a barrier, under circling bats, and from both sides.
void chasers(RowDraft& row) {
  const int m = row.calcLvlMod3();
  const double gap = placeGapAndChild(row, pi / 6 + row.i * pi / 3);
  switch (row.third()) {
    case 1: barredShortCut(row, gap, m, gap + pi / 2 - (m == 3 ? pi / 12 : 0)); break;
    case 2: chasersUnderBats(row, gap, m); break;
    default: row.add({.at = ringAround(2 * m, gap), .kind = chaser, .dir = alternating(1)});
  }
}

void batChaserRing(RowDraft& row, double gap) {
  row.add(
      {.at = ring(row.calcLvlMod3() + 1, gap + pi), .kind = batChaser, .dir = paritySign(row.i)});
}

// 4: bats that chase: alone, across from a row of spikes, and each above a spike.
void batChasers(RowDraft& row) {
  const int m = row.calcLvlMod3();
  const int dir = paritySign(row.i);
  const double gap = placeGapAndChild(row, -pi / 4 + row.i * pi / 2);
  if (row.third() == 1) {
    batChaserRing(row, gap);
  } else if (row.third() == 2) {
    row.add({.at = farHalf(6, gap), .kind = batChaser, .dir = dir});
    row.add(
        {.at = arc(2 * (m - 1), gap - pi / 2, gap + pi / 2), .kind = m < 4 ? plain : doubleSpike});
  } else {
    row.add({.at = ringAround(m + 1, gap), .kind = batChaser, .dir = dir});
    row.add({.at = ringAround(m + 1, gap), .dir = -dir});
  }
}

void mixedFarHalf(RowDraft& row, double gap) {
  const int m = row.calcLvlMod3();
  row.add({.at = farHalf(3 + 2 * m, gap),
           .kind = {chaser, batChaser},
           .dir = m < 3 ? paritySign(row.i) : alternating(-1)});
}

// 5: every other chaser is a bat; some rings have one spike that stays put.
void mixedChasers(RowDraft& row) {
  const int m = row.calcLvlMod3();
  const int dir = paritySign(row.i);
  const double gap = placeGapAndChild(row, row.i * pi / 3);
  if (row.third() == 1) {
    row.add({.at = ring(2 * (m + 1), gap), .kind = {batChaser, chaser}, .dir = alternating(dir)});
    if (isOdd(row.i)) row.spikes[1].kind = plain;
  } else if (row.third() == 2) {
    mixedFarHalf(row, gap);
  } else {
    row.add({.at = ring(2 * (6 - m), gap), .kind = {batChaser, chaser}, .dir = dir});
    row.spikes[1].kind = plain;
  }
}

// 6: walls over all the rim but the gap: of chasers, of bat chasers, and of double chasers.
void chaserWalls(RowDraft& row) {
  const int m = row.calcLvlMod3();
  const int dir = paritySign(row.i);
  const double gap = placeGapAndChild(row, pi / 4 + row.i * pi / 2);
  const Angles wall = arc(3 + 3 * m, gap + pi / 6, gap + 11 * pi / 6);
  if (row.third() == 1) {
    row.add({.at = wall, .kind = chaser, .dir = dir});
    if (m >= 2) row.add({.at = row.ringBySlot(3), .kind = bat, .dir = -dir, .moving = true});
  } else if (row.third() == 2) {
    const int bats = 9 - m;
    row.add({.at = arc(bats, gap + 7 * pi / 3, gap + 11 * pi / 3), .kind = batChaser, .dir = dir});
    if (m >= 2)
      row.add({.at = arc((bats + 1) / 2, gap + pi / 3, gap + 5 * pi / 3),
               .dir = alternating(paritySign(bats))});
  } else {
    row.add({.at = wall, .kind = doubleChaser, .dir = dir, .timer = {0, flipPeriod}});
  }
}

void doubleChasersInStep(RowDraft& row, double gap) {
  row.add({.at = ringAround(3 * row.calcLvlMod3(), gap),
           .kind = doubleChaser,
           .dir = paritySign(row.i)});
}

// 7: rings of double chasers that flip together, in turn, or third by third; bats at the end.
void doubleChasers(RowDraft& row) {
  const int m = row.calcLvlMod3();
  const int dir = paritySign(row.i);
  const double gap = placeGapAndChild(row, -row.i * pi / 3);
  if (row.third() == 2 || row.i == 11) {
    row.add({.at = ringAround(2 * (m + 1), gap),
             .kind = doubleChaser,
             .dir = alternating(dir),
             .timer = {0, flipPeriod}});
  } else if (m < 3) {
    doubleChasersInStep(row, gap);
  } else {
    row.add({.at = ringAround(9, gap),
             .kind = doubleChaser,
             .dir = inShares({-1, 1, -1}),
             .timer = inShares({0.0, flipPeriod / 3, 2 * flipPeriod / 3})});
  }
  if (row.third() == 3) row.add({.at = row.ringBySlot(3), .kind = bat, .dir = dir, .moving = true});
}

void chasersByThirds(RowDraft& row, double gap) {
  row.add({.at = ring(3 * (row.calcLvlMod3() + 1), gap),
           .kind = inShares({batChaser, doubleChaser, chaser}),
           .dir = paritySign(row.i)});
}

// Double chasers run against `other` chasers; the next planet waits a quarter turn from the gap.
void crossingChasers(RowDraft& row, double gap, int pairs, SpikeKind other) {
  const int dir = paritySign(row.i);
  row.childT = gap + dir * pi / 2;
  row.add(
      {.at = ringAround(2 * pairs, gap), .kind = {doubleChaser, other}, .dir = alternating(dir)});
}

// 8: chasers of all three kinds, first in arcs of their own and then crossing one another.
void threeKindsOfChaser(RowDraft& row) {
  const int m = row.calcLvlMod3();
  const double gap = row.placeGap(-row.i * pi / 2);
  switch (row.third()) {
    case 1:
      row.childT = gap;
      chasersByThirds(row, gap);
      break;
    case 2: crossingChasers(row, gap, m + 1, chaser); break;
    default: crossingChasers(row, gap, m + 2, batChaser);
  }
}

// 9: double chasers among tall spikes; in the middle the gap stays and the spikes change sides.
void tallSpikesAndChasers(RowDraft& row) {
  const int m = row.calcLvlMod3();
  const int dir = paritySign(row.i);
  if (row.third() == 2) {
    const double side = placeGapAndChild(row, pi / 2) + row.i * pi;
    if (m >= 2) row.add({.at = fan(4, side + pi / 4, pi / 6), .kind = doubleChaser, .dir = dir});
    if (m >= 3) row.add({.at = fan(3, side + pi / 3, pi / 6), .kind = chaser, .dir = -dir});
    row.add(
        {.at = fan(2, side - pi / 4, -pi / 2), .kind = tall, .dir = alternating(m >= 3 ? 1 : -1)});
    return;
  }
  constexpr double step = 4 * pi / 9;
  const double gap = row.placeGap(pi / 2 + row.i * pi);
  row.childT = gap;
  if (m >= 2) {
    const auto guards = [m](double centre) {
      return m == 2 ? fan(3, centre + pi - step, step) : acrossGap(3, centre);
    };
    row.add({.at = guards(gap), .kind = doubleChaser, .dir = dir});
    if (row.third() == 3) row.add({.at = guards(gap + pi), .kind = doubleSpike, .dir = dir});
  }
  row.add({.at = fan(4, gap + pi / 3, step), .kind = tall});
}

// 10: each row looks back on an earlier level.
void medley(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  const double gap = placeGapAndChild(row, row.i * pi / 2 + (m <= 2 ? pi / 4 : 0));
  switch (m) {
    case 1: row.add({.at = fan(2, gap + pi - pi / 10, pi / 5)}); break;
    case 2: carousel(row, carouselPlaces(16, gap), plain); break;
    case 3: postAndWall(row, 5, 2, pi / 4); break;
    case 4: barredShortCut(row, gap, 3, gap + pi / 2); break;
    case 5: chasersUnderBats(row, gap, 2); break;
    case 6: batChaserRing(row, gap); break;
    case 7: mixedFarHalf(row, gap); break;
    case 8: doubleChasersInStep(row, gap); break;
    case 9: chasersByThirds(row, gap); break;
    case 10: crossingChasers(row, gap, 5, batChaser); break;
  }
}

// The boss fight: a chain of bare planets, of which the last four carry more and more chasers.
void bossChain(RowDraft& row) {
  const double gap = row.placeGap(pi / 2 + row.i * pi);
  if (row.i > 8)
    row.add({.at = ringAround(row.i - 8, gap), .kind = chaser, .dir = paritySign(row.i)});
}

}  // namespace

void buildLevelPartner(RowTable& table, int level) {
  table.tSpeed = 0;
  if (isBossLevel(LVLPARTNER, level))
    for (int i = 1; i < table.WINSCORE - 1; ++i) buildRow(table, i, bossChain);
  buildRows(table, level,
            {standingPlanets, tallSpikesAndDoubles, chasers, batChasers, mixedChasers, chaserWalls,
             doubleChasers, threeKindsOfChaser, tallSpikesAndChasers, medley});
}

}  // namespace talven::levels
