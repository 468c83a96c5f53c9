#include "levels/color_core_early.h"

#include <array>

namespace talven::levels {
namespace {

// The gaps touch; a walker sets out from between them, through a ring of jumpers.
void walkerAmongJumpers(RowDraft& row, double gap) {
  row.invertDist = pi / 3;
  row.add({.at = {gap + pi / 6}, .dir = row.invertDir, .moving = true});
  row.add({.at = row.ringBySlot(6), .kind = jumper});
}

// 1: one point of each shade, and gaps whose shades swap on every planet.
void firstPoints(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGaps(row.i * pi / 3, m >= 5 ? pi / 3 : pi);
  if (m >= 4) {
    row.setPoints({.at = {gap + pi / 6, gap + pi / 2}});
  } else if (m >= 1) {
    constexpr std::array distances{pi / 2, pi / 6, 7 * pi / 6};
    row.setPoints({.at = {gap + distances[m - 1], gap - distances[m - 1]}});
  }

  if (row.inFirstHalf()) {
    const int dir = paritySign(row.i);
    row.addAnywhere({.kind = tallIf(isOdd(row.i)), .dir = dir, .moving = true});
    if (m > 4) row.addAnywhere({.kind = tallIf(!isOdd(row.i)), .dir = dir, .moving = true});
  } else if (m <= 1) {
    row.add({.at = ringAround(4, gap), .moving = true});
  } else if (m == 2) {
    row.add({.at = onBothSides(fan(3, gap + pi / 3, pi / 6)), .kind = bat, .moving = true});
  } else if (m <= 5) {
    row.add({.at = onBothSides(acrossGap(3, gap)), .kind = jumper, .moving = true});
    row.targetLastSpike();
  } else {
    walkerAmongJumpers(row, gap);
  }
}

// Each gap is flanked by points of the other gap's shade.
void flankedGaps(RowDraft& row, double gap, int m) {
  row.invertDist = m <= 2 ? pi : 2 * pi / 3;
  const double secondGap = gap + row.invertDist;
  row.setPoints({.at = acrossGap(2, gap), .shade = row.shadeB});
  row.addPoints({.at = acrossGap(2, secondGap), .shade = row.shadeA});
  if (m == 2) {
    row.add({.at = join({acrossGap(4, gap), acrossGap(4, secondGap)}), .kind = jumper});
    row.childTargetSpike = 0;
  } else if (m > 2) {
    const double post = gap + 4 * pi / 5;
    Angles places{post - pi, post, post - pi / 3, post - 2 * pi / 3, post + pi / 3};
    places.resize(m - 1);
    row.add({.at = places, .kind = startingWith({plain, tall}, plain)});
  }
}

// 2: the points at a gap paint the wrong shade for it; in the second half the gaps touch.
void pointsOfTheOtherGap(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(row.i * pi / 2);
  if (row.inFirstHalf()) return flankedGaps(row, gap, m);

  row.invertDist = pi / 3;
  row.setPoints({.at = {gap + pi / 2}, .shade = row.shadeA});
  row.addPoints({.at = acrossGap(2, gap), .shade = row.shadeB});
  if (m == 1) {
    row.add({.at = arc(7, gap - pi / 6, gap + pi / 2), .kind = jumper});
    row.targetLastSpike();
  } else if (m == 2) {
    row.add({.at = ring(2, gap + pi / 6)});
  } else if (m > 2) {
    const SpikeKind guard = isOdd(m) ? doubleSpike : jumper;
    row.addPoints({.at = fan(3, gap - pi / 2, -pi / 3), .shade = {row.shadeB, row.shadeA}});
    row.add({.at = ring(6, gap), .kind = {plain, guard, guard}, .dir = -1, .moving = m == 6});
  }
}

// Gaps a third of a turn apart, a point of each shade, and a spike on the edge of gap 0.
void guardedEdge(RowDraft& row, double gap, const Angles& points) {
  row.invertDist = 2 * pi / 3;
  row.setPoints({.at = points, .shade = {row.shadeA, row.shadeB}});
  row.add({.at = {gap - pi / 6}, .kind = tallIf(isOdd(row.i))});
}

// Touching gaps, each with the other's shade at its outer edge; `m` says how crowded they are.
void crossedShades(RowDraft& row, double gap, int m, SpikeKind onEdge) {
  const double edge = gap - pi / 6;
  row.invertDist = pi / 3;
  row.setPoints({.at = {edge, gap + pi / 2}, .shade = {row.shadeB, row.shadeA}});
  if (m >= 1) row.add({.at = {gap - 2 * pi / 3}});
  if (m >= 4) {
    row.add({.at = row.ringBySlot(4), .kind = bat, .dir = -row.orbitDir, .moving = true});
    row.add({.at = fan(3, edge + pi / 9, pi / 9), .kind = isOdd(m) ? doubleSpike : jumper});
  }
  if (m == 6) row.add({.at = fan(3, gap + pi / 2 + pi / 9, pi / 9), .kind = doubleSpike});
  row.add({.at = {edge}, .kind = onEdge});
}

// 3: a spike stands on the point at the edge of gap 0; bats and jumpers guard the rest.
void pointAtTheGap(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(row.i * pi / 4);
  const double edge = gap - pi / 6;
  if (!row.inFirstHalf()) {
    crossedShades(row, gap, m, tallIf(isOdd(row.i)));
    if (m >= 4) row.childTargetSpike = 5;
  } else if (m == 2) {
    guardedEdge(row, gap, acrossGap(2, gap));
    row.add({.at = {gap + pi / 2}});
    row.add({.at = ring(4), .kind = bat, .moving = true});
  } else if (m == 3) {
    guardedEdge(row, gap, {edge + pi, edge});
    row.invertDist = -2 * pi / 3;
    row.add({.at = {edge + pi}});
  } else {
    guardedEdge(row, gap, ring(2, edge));
    if (m == 1) return;
    const SpikeKind guard = isOdd(m) ? doubleSpike : jumper;
    // The fifth stands on the far point, and always jumps.
    row.add({.at = fan(6, gap + pi / 2, pi / 12),
             .kind = startingWith({guard, guard, guard, guard, jumper}, guard)});
    row.targetLastSpike();
  }
}

// Points walk away from the edges of both gaps; the higher `m`, the more spikes ride on them.
void partingPoints(RowDraft& row, double gap, int m) {
  const Angles edges = onBothSides(acrossGap(2, gap));
  row.setPoints({.at = edges, .shade = {row.shadeA, row.shadeB}, .travel = alternating(-1)});
  if (m == 1) {
    row.add({.at = {gap - pi / 4, gap + pi / 4}});
  } else if (m == 2) {
    row.add({.at = acrossGap(5, gap), .kind = jumper});
    row.targetLastSpike();
  } else {
    row.matchGapShades();
    row.add({.at = edges,
             .kind = {jumper, m == 3 ? plain : jumper},
             .dir = alternating(-1),
             .moving = true});
    if (m > 4)
      row.add({.at = row.ringBySlot(2, gap), .kind = bat, .dir = -row.orbitDir, .moving = true});
  }
}

// Three points circle with up to six spikes, of which the first two lie `offset` inside the outer
// points.
void procession(RowDraft& row, int count, double offset, SpikeKind leader) {
  const int dir = -row.orbitDir;
  row.setPoints({.at = fan(3, 0, pi / 2), .shade = {row.shadeA, row.shadeB}, .travel = dir});
  Angles places = onBothSides({offset, pi - offset, 3 * pi / 2});
  places.resize(count);
  row.add({.at = places,
           .kind = startingWith({leader, plain, plain}, jumper),
           .dir = dir,
           .moving = true});
}

// 4: the points travel, and spikes travel with them.
void movingPoints(RowDraft& row) {
  const int m = row.calcLvlMod();
  if (row.inFirstHalf())
    partingPoints(row, row.placeGap(-row.i * pi / 5), m);
  else
    procession(row, m <= 1 ? 2 : m == 2 ? 3 : 6, m * pi / 32, tallIf(m > 1 && isOdd(row.i)));
}

// A ring of shaded walkers that runs against the turning gaps.
void shadedRing(RowDraft& row, double gap, int count, const Pattern<int>& shade) {
  row.turnGaps(row.orbitDir);
  row.setPoints({.at = ringAround(2, gap)});
  row.add({.at = ring(count, gap), .dir = -row.orbitDir, .moving = true, .shade = shade});
}

// Each turning gap is covered by walkers of its own shade.
void shadedCovers(RowDraft& row, double gap, int perGap, const Angles& points) {
  row.turnGaps(-row.orbitDir);
  row.setPoints({.at = points, .twoSided = true});
  row.add({.at = withOpposites(acrossGap(perGap, gap)),
           .dir = row.invertDir,
           .moving = true,
           .shade = {row.shadeA, row.shadeB}});
}

void addBatsBetweenCovers(RowDraft& row, double gap) {
  row.add({.at = withOpposites(fan(3, gap + pi / 4, 2 * pi / 9)),
           .kind = bat,
           .dir = row.invertDir,
           .moving = true});
}

// 5: spikes carry a shade and spare it; from halfway the points paint both sides of the rim.
void shadedSpikes(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(row.i * pi / 3);
  row.setPoints({.at = ringAround(2, gap), .twoSided = !row.inFirstHalf()});
  if (row.i == 1) {
    row.add({.at = ring(2, gap), .moving = true, .shade = {1, 2}});
  } else if (row.i == 2) {
    row.add({.at = withOpposites(acrossGap(5, gap)), .shade = {row.shadeA, row.shadeB}});
  } else if (row.inFirstHalf()) {
    constexpr std::array counts{8, 16, 18, 24};
    shadedRing(row, gap, counts[m - 3], m <= 4 ? inShares({1, 2}) : bySixths());
  } else if (m <= 2) {
    row.addAnywhere({.moving = true, .shade = 1});
  } else {
    shadedCovers(row, gap, m, m > 4 ? ring(4, gap) : ringAround(2, gap));
    if (m == 6) addBatsBetweenCovers(row, gap);
  }
}

}  // namespace

void buildEarlyColorLevel(RowTable& table, int level) {
  buildRows(table, level,
            {firstPoints, pointsOfTheOtherGap, pointAtTheGap, movingPoints, shadedSpikes});
}

void earlyColorMedley(RowDraft& row, double gap) {
  switch (row.calcLvlBigMod()) {
    case 1:
      row.invertDist = 2 * pi / 3;
      row.setPoints({.at = {gap + pi / 6, gap + pi / 2}});
      row.addAnywhere({.kind = tall, .dir = -1, .moving = true});
      break;
    case 2: walkerAmongJumpers(row, gap); break;
    case 3:
      guardedEdge(row, gap, ring(2, gap - pi / 6));
      row.add({.at = fan(6, gap + pi / 2, pi / 6), .kind = jumper});
      row.childTargetSpike = 1;
      break;
    case 4: crossedShades(row, gap, 4, tall); break;
    case 5: partingPoints(row, gap, 5); break;
    case 6: procession(row, 6, 7 * pi / 32, plain); break;
    case 7: shadedRing(row, gap, 18, bySixths()); break;
    case 8:
      shadedCovers(row, gap, 4, ring(4, gap));
      addBatsBetweenCovers(row, gap);
      break;
  }
}

}  // namespace talven::levels
