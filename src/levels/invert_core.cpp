// The fourth core: each character has a gap of its own, and spikes may belong to one of them.
// Its levels have rows 1-4, 6-9 and 11-14; the second half begins on row 8.

#include <algorithm>
#include <array>

#include "levels/builders.h"
#include "levels/row_draft.h"

namespace talven::levels {
namespace {

// Three of a kind across each of two opposite gaps, keeping pace as the gaps turn.
void coverBothGaps(RowDraft& row, double gap, SpikeKind kind) {
  row.add(
      {.at = onBothSides(acrossGap(3, gap)), .kind = kind, .dir = row.invertDir, .moving = true});
}

// 1: the gaps turn, and every spike still hurts both characters.
void sharedSpikes(RowDraft& row) {
  const double gap = row.placeGap(-row.i * pi / 2);
  row.turnGaps(1);
  if (row.i == 1) return;
  if (row.i <= 3) {
    row.add({.at = ringAround(4, gap), .moving = true});
  } else if (row.i <= 6) {
    row.add({.at = onBothSides(fan(2, gap + pi / 3, pi / 4)), .kind = bat, .moving = true});
  } else if (row.i == 7) {
    coverBothGaps(row, gap, doubleSpike);
  } else if (row.i <= 9) {
    coverBothGaps(row, gap, jumper);
    row.targetLastSpike();
  } else {
    row.invertDist = pi / 3;
    row.add({.at = {gap + pi / 6}, .moving = true});
    row.add(
        {.at = row.ringBySlot(row.i == 11 ? 4 : 6), .kind = isOdd(row.i) ? jumper : doubleSpike});
  }
}

// The first character's wall opposite gap 0, with a tall spike at either end.
void gatedWall(RowDraft& row, double gap) {
  row.add({.at = fan(5, gap + 2 * pi / 3, pi / 6),
           .kind = {tall, plain, plain, plain, tall},
           .owner = 1});
}

// The gaps touch, and the first character's spikes fill half a turn on the given side of them.
void crowdedHalf(RowDraft& row, double gap, int side, int count, const Pattern<SpikeKind>& kind) {
  row.invertDist = -side * pi / 3;
  row.add({.at = fan(count, gap + side * pi / 3, side * pi / count),
           .kind = kind,
           .dir = -row.orbitDir,
           .moving = row.movingDig,
           .owner = 1});
}

// 2: spikes that only the first character has to fear.
void spikesOfOne(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap((row.i + 1) * pi / 2);
  if (row.i == 7 || row.i == 14) row.turnGaps(-1);
  if (row.i <= 2) {
    row.add({.at = ringAround(4, gap), .owner = 1});
  } else if (row.i == 3) {
    row.add({.at = ringAround(4, gap), .kind = tall, .owner = {0, 1, 1, 0}});
  } else if (row.inFirstHalf()) {
    gatedWall(row, gap);
  } else {
    crowdedHalf(row, gap, paritySign(m), 6 + m, m <= 2 ? jumper : startingWith({tall}, plain));
    row.childTargetSpike = 0;
  }
}

// The first character's bats, flying against the orbit.
void addFlock(RowDraft& row, const Angles& places) {
  row.add({.at = places, .kind = bat, .dir = -row.orbitDir, .moving = true, .owner = 1});
}

// A ring with one place left empty.
Angles openRing(int count) { return fan(count, 0, 2 * pi / (count + 1)); }

void flockOverSharedWalkers(RowDraft& row, double gap) {
  addFlock(row, openRing(7));
  row.add({.at = ringAround(2, gap), .dir = row.orbitDir, .moving = true});
}

// Gaps a quarter turn apart: a spike midway between them, then one beyond each.
Angles quarterPosts(RowDraft& row, double gap) {
  row.invertDist = pi / 2;
  return {gap + pi / 4, gap - pi / 4, gap + 3 * pi / 4};
}

void turningQuarterPosts(RowDraft& row, double gap, SpikeKind middle) {
  row.turnGaps(row.orbitDir);
  row.add({.at = quarterPosts(row, gap),
           .kind = {middle, plain, plain},
           .dir = row.orbitDir,
           .moving = true,
           .owner = {1, 1, 0}});
}

// 3: the first character's bats leave one opening; then three posts whose owners change.
void batsOfOne(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(row.i * pi / 2);
  if (row.i <= 6) {
    addFlock(row, openRing(std::min(2 * m + 1, 7)));
    if (m < 4) return;
    const int walkers = row.i - 1;
    row.add({.at = ring(walkers, gap + 2 * pi / walkers),
             .dir = row.orbitDir,
             .moving = true,
             .owner = 1});
  } else if (row.i == 7) {
    flockOverSharedWalkers(row, gap);
  } else if (m <= 3) {
    const Angles posts = quarterPosts(row, gap);
    row.add({.at = {posts[0]}, .kind = tall, .owner = m < 3 ? 0 : 1});
    if (m > 0) row.add({.at = {posts[1], posts[2]}, .owner = {1, m < 3 ? 1 : 0}});
  } else {
    turningQuarterPosts(row, gap, tall);
  }
}

// A ring of walkers that runs against the turning gaps.
void ownedRing(RowDraft& row, double gap, int count, const Pattern<int>& owner) {
  row.turnGaps(row.orbitDir);
  row.add({.at = ring(count, gap), .dir = -row.orbitDir, .moving = true, .owner = owner});
}

// Gaps a third of a turn apart, with a spike at their outer edges and three between them.
void addGapGuards(RowDraft& row, double gap, SpikeKind middle) {
  row.invertDist = 2 * pi / 3;
  row.add({.at = ring(2, gap - pi / 6), .owner = {1, 2}});
  row.add({.at = fan(3, gap + pi / 6, pi / 6), .kind = {plain, middle, plain}, .owner = 1});
}

void addTrailingJumpers(RowDraft& row, double gap) {
  row.add({.at = fan(2, gap - pi / 2, -pi / 6), .kind = jumper, .owner = 2});
}

// The first character's bats fly one way and the second's the other.
void addCrossingBats(RowDraft& row, double gap, int firstOwner) {
  row.add({.at = fan(8, gap - pi / 12, pi / 6),
           .kind = bat,
           .dir = alternating(firstOwner == 1 ? -1 : 1),
           .moving = true,
           .owner = {firstOwner, 3 - firstOwner}});
}

// 4: a ring changes owner by halves and then by sixths; later, guarded gaps under crossing bats.
void halvesAndSixths(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(pi / 8 + row.i * pi / 4);
  if (row.inFirstHalf()) {
    ownedRing(row, gap, std::max(4, 2 * m), m <= 4 ? inShares({1, 2}) : bySixths());
    return;
  }
  if (m > 2) addTrailingJumpers(row, gap);
  if (m > 3) addCrossingBats(row, gap, 1);
  addGapGuards(row, gap, tall);
}

// One double for each character on every spot; the first character's flips at once.
void addDoublePairs(RowDraft& row, const Angles& spots, double secondTimer) {
  row.add({.at = inPairs(spots), .kind = doubleSpike, .timer = {0, secondTimer}, .owner = {1, 2}});
}

// A spike for each character, then jumpers of each in turn, the more the closer together.
void jumperStairs(RowDraft& row, double gap, int jumpers) {
  const double step = 2 * pi / 3 / (jumpers + 2);
  row.invertDist = -2 * pi / 3;
  row.add({.at = ring(2, gap + pi / 6), .owner = {1, 2}});
  row.add({.at = fan(jumpers, gap + pi / 3 + 2 * step, step), .kind = jumper, .owner = {1, 2}});
}

void fullJumperStairs(RowDraft& row, double gap) {
  jumperStairs(row, gap, 10);
  row.add({.at = fan(4, gap - pi / 4, -pi / 15), .kind = jumper, .owner = {1, 2}});
}

// 5: pairs of doubles whose halves flip at different times, then jumpers of each owner in turn.
void onePerCharacter(RowDraft& row) {
  const int m = row.calcLvlBigMod();
  const double gap = row.placeGaps(row.i * pi / 2, pi / 2);
  if (m == 1) {
    addDoublePairs(row, ring(2, gap + pi / 4), flipPeriod);
  } else if (row.inFirstHalf()) {
    const int pairs = 2 * m;
    const Angles spots = arc(pairs, gap - pi / 4, gap - 5 * pi / 4);
    for (int pair = 0; pair < pairs; ++pair)
      addDoublePairs(row, {spots[pair]}, m <= 4 ? flipPeriod : flipPeriod * pair / pairs);
  } else if (m < 12) {
    jumperStairs(row, gap, m == 7 ? 0 : 2 * (m - 6));
  } else {
    fullJumperStairs(row, gap);
  }
}

// 6: each character has a tall spike where the gaps meet; later the owners change spike by spike.
void tallPairs(RowDraft& row) {
  const int m = row.calcLvlMod();
  if (row.inFirstHalf()) {
    const double gap = row.placeGaps(row.i * pi / 3, pi / 3);
    row.add({.at = inPairs({gap + pi / 6}), .kind = tall, .dir = alternating(-1), .owner = {1, 2}});
    row.add({.at = {gap - pi / 6, gap + pi / 2}, .owner = {1, 2}});
    if (m >= 2) row.add({.at = fan(4, gap + 2 * pi / 3, pi / 6), .kind = doubleSpike, .owner = 1});
    if (m >= 4)
      row.add({.at = fan(3, gap + 5 * pi / 6, pi / 3),
               .kind = m == 4 ? jumper : doubleSpike,
               .owner = 2});
    return;
  }
  const double gap = row.placeGaps(-row.i * 2 * pi / 3, -2 * pi / 3);
  row.add({.at = {gap + pi / 6, gap - pi / 2}, .kind = {plain, tall}, .owner = {1, 2}});
  if (m >= 1)
    row.add(
        {.at = {gap - 5 * pi / 6, gap - pi / 2}, .kind = {jumper, doubleSpike}, .owner = {0, 1}});
  if (m >= 3)
    row.add({.at = fan(m - 2, gap - 3 * pi / 2, -pi / 3), .kind = {tall, plain}, .owner = {1, 2}});
}

// Gap 1 swings through spikes that fill the half opposite gap 0.
void swingThroughSpikes(RowDraft& row, int count, bool moving, const Pattern<int>& owner) {
  row.moveSecondGap(INVERTSIN);
  row.add({.at = farHalf(count, row.invertStart),
           .dir = alternating(-1),
           .moving = moving,
           .owner = owner});
}

// The gaps inch around the planet, and each character's walkers set out from its own gap.
void chainWithWalkers(RowDraft& row, int count, const Pattern<int>& dir) {
  row.moveSecondGap(INVERTCHAIN);
  Angles places = fan(count, row.invertStart, pi / 12);
  for (int k = 1; k < count; k += 2) places[k] += pi;
  row.add({.at = places, .dir = dir, .moving = true, .owner = {1, 2}});
}

// 7: gap 1 swings through the second character's spikes; then both gaps inch among walkers.
void movingGaps(RowDraft& row) {
  const int m = row.calcLvlMod();
  row.placeGap(row.i * pi / 3);
  if (!row.inFirstHalf()) {
    chainWithWalkers(row, std::max(6, 3 * m), m > 3 ? alternating(-1) : 1);
  } else if (m > 4) {
    swingThroughSpikes(row, 8, true, 2);
  } else {
    swingThroughSpikes(row, m <= 2 ? 8 : 16, false, 2);
    (isOdd(row.i) ? row.spikes.back() : row.spikes.front()).kind = tall;
  }
}

// 8: on every spot the two characters meet different kinds; the second gets bats and doubles too.
void unequalPairs(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGap(-row.i * pi / 7);
  if (row.inFirstHalf()) {
    constexpr std::array pairsPerSide{2, 2, 3, 4, 3, 5};
    const int pairs = pairsPerSide[m - 1];
    row.invertDist = pi / 3;
    row.turnGaps(1);
    row.add({.at = inPairs(onBothSides(fan(pairs, 0, 2 * pi / 3 / pairs))),
             .kind = {m <= 4 ? bat : jumper, m <= 3 ? tall : doubleSpike},
             .dir = -1,
             .moving = true,
             .owner = {1, 2}});
    return;
  }
  if (m == 1) row.turnGaps(1);
  row.add({.at = inPairs(ring(m == 1 ? 6 : 4, gap + pi / 4)),
           .kind = {jumper, doubleSpike},
           .owner = {1, 2}});
  row.targetLastSpike();
  if (m > 1) {
    const double step = -paritySign(row.i) * pi / 6;
    const double from = gap + m * pi / 2 + step;
    row.add({.at = join({fan(3, from, step), fan(2 * m - 1, from + 3 * step + pi / 2, step)}),
             .kind = bat,
             .owner = 2});
  }
  if (m > 3)
    row.add({.at = onBothSides(fan(3, gap - pi / 9, pi / 9)), .kind = doubleSpike, .owner = 2});
}

// 9: nothing moves, but each character has tall spikes, jumpers and doubles of its own.
void splitByOwner(RowDraft& row) {
  const int m = row.calcLvlMod();
  const double gap = row.placeGaps(row.i * 2 * pi / 3, row.inFirstHalf() ? pi / 3 : -2 * pi / 3);
  if (row.inFirstHalf()) {
    row.add({.at = fan(5, gap - pi / 2, pi / 3), .kind = {plain, tall}, .owner = {1, 2}});
    if (m > 2) row.add({.at = ring(3, gap - pi / 2), .kind = m <= 5 ? jumper : tall, .owner = 2});
    if (m > 4) row.add({.at = fan(3, gap + pi, pi / 6), .kind = doubleSpike, .owner = 2});
    return;
  }
  row.add({.at = ring(2, gap + pi / 6), .owner = {1, 2}});
  row.add({.at = fan(2, gap - pi / 6, -pi / 3), .kind = tall, .owner = {2, 1}});
  if (m > 2) row.add({.at = ring(2, gap + pi / 6), .kind = tall, .owner = {2, 1}});
  if (m > 3) row.add({.at = fan(6, gap + 5 * pi / 12, pi / 12), .kind = jumper, .owner = {1, 2}});
  if (m > 4) row.add({.at = {gap - pi / 6, gap}, .kind = doubleSpike, .owner = 1});
}

// 10: each row looks back on an earlier level.
void medley(RowDraft& row) {
  const double gap = row.placeGap(row.i * pi / 5);
  switch (row.calcLvlBigMod()) {
    case 1:
      row.add({.at = ringAround(4, gap), .kind = {tall, plain}, .dir = -1, .moving = true});
      break;
    case 2:
      row.turnGaps(-1);
      coverBothGaps(row, gap, doubleSpike);
      break;
    case 3: gatedWall(row, gap); break;
    case 4:
      row.turnGaps(-1);
      crowdedHalf(row, gap, 1, 8, jumper);
      break;
    case 5: flockOverSharedWalkers(row, gap); break;
    case 6:
      turningQuarterPosts(row, gap, plain);
      addFlock(row, fan(7, 3 * pi / 7, pi / 7));
      break;
    case 7: ownedRing(row, gap, 18, bySixths()); break;
    case 8:
      addGapGuards(row, gap, plain);
      addTrailingJumpers(row, gap);
      addCrossingBats(row, gap, 2);
      break;
    case 9:
      row.invertDist = pi / 2;
      addDoublePairs(row, fan(3, gap - pi / 6, -pi / 6), flipPeriod - 10);
      addDoublePairs(row, fan(3, gap + 7 * pi / 6, pi / 6), flipPeriod - 10);
      break;
    case 10: fullJumperStairs(row, gap); break;
    case 11: swingThroughSpikes(row, 8, true, {1, 2}); break;
    case 12: chainWithWalkers(row, 6, alternating(-1)); break;
  }
}

}  // namespace

void buildLevelInvert(RowTable& table, int level) {
  buildRows(table, level,
            {sharedSpikes, spikesOfOne, batsOfOne, halvesAndSixths, onePerCharacter, tallPairs,
             movingGaps, unequalPairs, splitByOwner, medley});
}

}  // namespace talven::levels
