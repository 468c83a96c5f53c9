/*
 * Builds levels from the catalogue and holds them against two tables: spike counts row by row, and
 * chosen rows spelled out in words. The describe functions turn a row into one line of text, the
 * row version calling the color and spike versions in turn, so a mismatch shows up as two readable
 * strings. Angles pass through degrees first, which makes exact text comparison possible. The last
 * tests cover orbit speeds and the random placement of the reverse core, where a single generator
 * has to serve both builds.
 */
#include "levels/catalogue.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <set>
#include <sstream>
#include <string>

namespace talven {
namespace {

// The order matters, because the names serve as core numbers from 0 to 5 and describe tests core
// >= duets to decide whether a row has a second gap.
enum { classic, partner, duets, invert, color, reverse };

// Each call makes its own Random, so levels do not draw from a shared generator and the order of
// the table entries has no influence through it.
RowTable build(int core, int level) {
  Random random;
  return buildLevel(core, level, random);
}

// In [0, 360), to a hundredth.
double degrees(double angle) {
  // Rounding comes before the remainder, so 359.999 becomes 36000 and then 0, not 360. The
  // remainder of a negative number is negative in C++, hence the added turn in the next line: -90
  // gives -9000, then 27000, then 270.
  const long hundredths = std::lround(toDegrees(angle) * 100) % 36000;
  return static_cast<double>((hundredths + 36000) % 36000) / 100;
}

// Zero comes out as '-', the same as a negative direction.
char signOf(int dir) { return dir > 0 ? '+' : '-'; }

// Its kind, angle and direction, then whatever else is not the default.
void describe(std::ostream& out, const RowSpike& spike) {
  const SpikeKind& kind = spike.kind;
  // Printed when no part of the kind differs from its default. Otherwise each set flag adds its
  // own word, so combined kinds read as "double chaser".
  if (kind == SpikeKind{}) out << "plain ";
  if (kind.spikeFlying) out << "bat ";
  if (kind.spikeJumping) out << "jumper ";
  if (kind.spikeDouble) out << "double ";
  if (kind.spikeTall) out << "tall ";
  if (kind.spikeChaser) out << "chaser ";
  // The angle is optional. An unset one prints as "anywhere", which keeps it distinct from a real
  // angle of 0.
  if (spike.spikeTheta)
    out << degrees(*spike.spikeTheta);
  else
    out << "anywhere";
  out << signOf(spike.spikeDir);
  if (spike.movingSpikes) out << " walks";
  // Because 70 is left out as the default, an expected text without the word "timer" also asserts
  // that the timer is 70. The same goes for an owner or shade of 0.
  if (spike.spikeTimer != 70) out << " timer " << spike.spikeTimer;
  if (spike.spikeHidden != 0) out << " owner " << spike.spikeHidden;
  if (spike.spikeShade != 0) out << " shade " << spike.spikeShade;
}

void describeColors(std::ostream& out, const Row& row) {
  out << " shades " << row.digShade[0] << ' ' << row.digShade[1];
  for (const ColorPoint& point : row.colorPoints) {
    out << ", point " << degrees(point.colorTheta) << " shade " << point.colorShade;
    // The direction of a point that stands still is not printed, so a change to it would pass
    // unnoticed here.
    if (point.colorMoving) out << " travels" << signOf(point.colorDir);
    if (point.colorDouble) out << " two-sided";
  }
}

// A row in words, as far as the core uses it.
std::string describe(int core, const Row& row) {
  // Indexed by the numeric value of invertDistMoveType, so these words must stay in the order of
  // its enumerators, and a new enumerator needs a word here.
  constexpr std::array motions{"swings", "chains", "swings after", "swings before"};
  std::ostringstream out;
  out << "gap " << degrees(row.invertStart);
  // The second gap is stored as a distance from the first and wraps round: 330 with a distance of
  // 60 is 390, printed as "gap 330 and 30".
  if (core >= duets) out << " and " << degrees(row.invertStart + row.invertDist);
  if (row.invertToggle) out << " waits";
  if (row.invertDistMoving) out << ' ' << motions[static_cast<int>(row.invertDistMoveType)];
  // As with color points, the direction shows only on a row that turns.
  if (row.movingDig) out << " turns" << signOf(row.invertDir);
  if (row.childT) out << " next at " << degrees(*row.childT);
  // Asks whether a target is present, not whether it is nonzero, so a target of 0 prints as "next
  // by 0".
  if (row.childTargetSpike) out << " next by " << *row.childTargetSpike;
  if (core == color) describeColors(out, row);
  // The separator is written while the argument is evaluated, so each spike, the first included,
  // follows a comma. Spikes appear in stored order, which the expected texts therefore fix as
  // well.
  for (const RowSpike& spike : row.spikes) describe(out << ", ", spike);
  return out.str();
}

struct SpikeCounts {
  int core, level;
  // Entry 0 belongs to row 1. The length is thus one less than WINSCORE: the four entries of
  // classic level 0 mean a WINSCORE of 5 and six rows, counting the start and the goal.
  std::vector<int> perRow;  // from row 1 to the row before the goal
};

const SpikeCounts spikeCounts[] = {
    {classic, 0, {0, 0, 0, 0}},
    {classic, 1, {1, 1, 1, 0, 1, 1, 2, 0, 2, 2, 2}},
    {classic, 2, {3, 3, 3, 0, 5, 5, 5, 0, 7, 7, 7}},
    {classic, 3, {3, 3, 4, 0, 4, 4, 6, 0, 6, 6, 6}},
    {classic, 4, {1, 2, 3, 0, 4, 5, 2, 0, 3, 4, 5}},
    {classic, 5, {8, 8, 2, 0, 4, 5, 10, 0, 10, 10, 10}},
    {classic, 6, {5, 5, 5, 0, 8, 10, 12, 0, 2, 4, 6}},
    {classic, 7, {9, 9, 3, 0, 5, 6, 7, 0, 10, 10, 10}},
    {classic, 8, {6, 8, 10, 0, 14, 16, 3, 0, 9, 9, 12}},
    {classic, 9, {2, 7, 2, 0, 14, 5, 5, 0, 11, 11, 11}},
    {classic, 10, {1, 2, 6, 0, 8, 6, 6, 0, 8, 10, 10}},
    {classic, 11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {partner, 1, {2, 4, 6, 0, 5, 6, 7, 8, 0, 12, 16, 16}},
    {partner, 2, {4, 6, 10, 0, 3, 6, 8, 10, 0, 18, 15, 11}},
    {partner, 3, {3, 4, 5, 0, 2, 6, 9, 12, 0, 2, 4, 6}},
    {partner, 4, {2, 3, 4, 0, 6, 8, 10, 12, 0, 4, 6, 8}},
    {partner, 5, {4, 6, 8, 0, 5, 7, 9, 11, 0, 10, 8, 6}},
    {partner, 6, {6, 12, 15, 0, 8, 11, 9, 8, 0, 6, 9, 12}},
    {partner, 7, {3, 6, 9, 0, 4, 6, 8, 10, 0, 6, 9, 12}},
    {partner, 8, {6, 9, 12, 0, 4, 6, 8, 10, 0, 6, 8, 10}},
    {partner, 9, {4, 7, 7, 0, 2, 6, 9, 9, 0, 4, 10, 10}},
    {partner, 10, {2, 16, 8, 0, 5, 6, 4, 11, 0, 3, 9, 10}},
    {partner, 11, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0}},
    {duets, 1, {2, 4, 4, 6, 0, 3, 6, 6, 0, 8, 10, 6, 8}},
    {duets, 2, {0, 0, 1, 1, 0, 2, 2, 2, 0, 4, 4, 4, 4}},
    {duets, 3, {2, 2, 2, 2, 0, 1, 2, 2, 0, 5, 7, 8, 9}},
    {duets, 4, {2, 2, 3, 4, 0, 4, 4, 2, 0, 2, 4, 2, 4}},
    {duets, 5, {0, 1, 2, 3, 0, 1, 2, 3, 0, 5, 7, 10, 11}},
    {duets, 6, {2, 2, 6, 6, 0, 10, 10, 6, 0, 3, 4, 4, 5}},
    {duets, 7, {0, 2, 2, 2, 0, 4, 5, 3, 0, 4, 5, 5, 5}},
    {duets, 8, {0, 3, 3, 4, 0, 4, 4, 4, 0, 6, 6, 6, 6}},
    {duets, 9, {2, 2, 4, 4, 0, 6, 2, 4, 0, 4, 4, 4, 4}},
    {duets, 10, {2, 2, 6, 4, 0, 4, 8, 8, 0, 5, 6, 6, 12}},
    {duets, 11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {invert, 1, {0, 4, 4, 4, 0, 4, 6, 6, 6, 0, 5, 7, 7, 7}},
    {invert, 2, {4, 4, 4, 5, 0, 5, 5, 6, 7, 0, 9, 10, 10, 11}},
    {invert, 3, {3, 5, 7, 10, 0, 12, 9, 1, 3, 0, 3, 3, 3, 3}},
    {invert, 4, {4, 4, 6, 8, 0, 10, 12, 5, 5, 0, 7, 15, 15, 15}},
    {invert, 5, {4, 8, 12, 16, 0, 20, 24, 2, 6, 0, 8, 10, 12, 16}},
    {invert, 6, {4, 8, 8, 11, 0, 11, 11, 2, 4, 0, 5, 6, 6, 7}},
    {invert, 7, {8, 8, 16, 16, 0, 8, 8, 6, 6, 0, 9, 12, 12, 15}},
    {invert, 8, {8, 8, 12, 16, 0, 12, 20, 8, 12, 0, 16, 24, 24, 26}},
    {invert, 9, {5, 5, 8, 8, 0, 11, 11, 4, 4, 0, 6, 12, 12, 14}},
    {invert, 10, {4, 6, 5, 8, 0, 9, 10, 18, 15, 0, 12, 16, 8, 6}},
    {invert, 11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {color, 1, {1, 1, 1, 1, 0, 2, 2, 4, 4, 6, 0, 6, 6, 6, 7}},
    {color, 2, {0, 8, 2, 3, 0, 4, 5, 0, 7, 2, 0, 6, 6, 6, 6}},
    {color, 3, {1, 6, 2, 7, 0, 7, 7, 1, 2, 2, 0, 9, 9, 9, 12}},
    {color, 4, {2, 5, 4, 4, 0, 6, 6, 2, 2, 3, 0, 6, 6, 6, 6}},
    {color, 5, {2, 10, 8, 16, 0, 18, 24, 1, 1, 1, 0, 8, 8, 10, 18}},
    {color, 6, {2, 2, 10, 10, 0, 12, 12, 2, 2, 2, 0, 6, 6, 8, 8}},
    {color, 7, {2, 4, 10, 12, 0, 16, 16, 2, 4, 6, 0, 10, 10, 12, 14}},
    {color, 8, {0, 10, 4, 6, 0, 12, 12, 7, 7, 6, 0, 12, 12, 12, 12}},
    {color, 9, {0, 4, 4, 4, 0, 7, 7, 0, 1, 1, 0, 4, 4, 10, 10}},
    {color, 10, {1, 7, 7, 9, 0, 6, 6, 18, 14, 8, 0, 12, 16, 16, 12}},
    {reverse, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
};

TEST(Catalogue, EveryLevelHasItsRowsAndSpikeCounts) {
  for (const auto& [core, level, perRow] : spikeCounts) {
    SCOPED_TRACE(testing::Message() << "core " << core << " level " << level);
    const RowTable table = build(core, level);
    // Has to be an ASSERT, since the code below indexes rows up to WINSCORE - 1 and a shorter
    // table would be read out of bounds. A failure ends the whole test, leaving later levels
    // unchecked.
    ASSERT_EQ(std::ssize(table.rows), table.WINSCORE + 1);
    std::vector<int> counts;
    for (int i = 1; i < table.WINSCORE; ++i) counts.push_back(std::ssize(table.rows[i].spikes));
    EXPECT_EQ(counts, perRow);
    // The stored total must agree with the rows: for classic level 1 the entries add up to 13.
    EXPECT_EQ(table.totalSpikes, std::accumulate(perRow.begin(), perRow.end(), 0));
    // Row 0 is described as if it belonged to the color core whatever the level's core is, so that
    // both gaps, the shades and the points are all compared. Every level in the table has to share
    // this start row.
    EXPECT_EQ(describe(color, table.rows[0]),
              "gap 90 and 270 shades 1 2, point 0 shade 1, point 180 shade 2");
  }
}

TEST(Catalogue, CountsNoSpikesOnTheStartOrTheGoalPlanet) {
  RowTable table{.WINSCORE = 3, .rows = std::vector<Row>(4)};
  // Gives rows 0 to 3 one, two, three and four spikes. The different sizes tell the mistakes
  // apart: the right total is 5, counting the start as well would give 6, and counting the goal as
  // well would give 9.
  for (int i = 0; i <= 3; ++i) table.rows[i].spikes.resize(1 + i);
  EXPECT_EQ(countLevelSpikes(table), 2 + 3);
}

struct WorkedRow {
  int core, level, row;
  const char* text;
};

// Texts are compared whole, so one changed angle, flag or timer fails the row. In color level 7
// row 12, for example, five pairs stand 54 degrees apart; the first timer of each pair rises by
// 14, and the second is 35 ahead of it, wrapped at 70, so 42 is paired with 7 and 56 with 21.
constexpr WorkedRow workedRows[] = {
    {classic, 0, 3, "gap 180"},
    {classic, 1, 7, "gap 270, plain 180+, plain 0-"},
    {classic, 2, 5,
     "gap 270 turns+, plain 234+ walks, plain 198+ walks, plain 306+ walks, plain 342+ walks, "
     "plain 90+ walks"},
    {classic, 10, 10,
     "gap 90 turns- next by 0, bat 60- walks, bat 90- walks, bat 120- walks, "
     "jumper 146.25- walks, jumper 168.75- walks, jumper 191.25- walks, "
     "jumper 33.75- walks, jumper 11.25- walks, jumper 348.75- walks, tall 270- walks"},
    {partner, 3, 2, "gap 150 next at 270, bat 210+, plain 210+, chaser 240+, chaser 60+"},
    {partner, 7, 5,
     "gap 60 next at 240, double chaser 105+ timer 0, double chaser 195-, "
     "double chaser 285+ timer 0, double chaser 15-"},
    {partner, 11, 9, "gap 270, chaser 90+"},
    {duets, 1, 1, "gap 270 and 90 turns+, plain 4.25- walks, plain 184.25- walks"},
    {duets, 4, 4, "gap 330 and 30 next by 1, plain 90+, jumper 270+, tall 0+, tall 180+"},
    {duets, 7, 11,
     "gap 270 and 90 swings before, plain 300+, plain 240+, plain 180+, double 120+, plain 0+"},
    {duets, 8, 7, "gap 270 and 90 waits chains, double 240+, double 330+, double 60+, double 150+"},
    {invert, 4, 6,
     "gap 292.5 and 112.5 turns+, plain 292.5- walks owner 1, plain 328.5- walks owner 1, "
     "plain 4.5- walks owner 2, plain 40.5- walks owner 2, plain 76.5- walks owner 1, "
     "plain 112.5- walks owner 2, plain 148.5- walks owner 2, plain 184.5- walks owner 1, "
     "plain 220.5- walks owner 1, plain 256.5- walks owner 2"},
    {invert, 5, 9,
     "gap 90 and 330, plain 120+ owner 1, plain 300+ owner 2, jumper 190+ owner 1, "
     "jumper 210+ owner 2, jumper 230+ owner 1, jumper 250+ owner 2"},
    {color, 1, 5, "gap 90 and 270 shades 2 1, point 0 shade 1, point 180 shade 2"},
    {color, 4, 6,
     "gap 144 and 324 shades 1 1, point 114 shade 1 travels-, point 174 shade 2 travels+, "
     "point 294 shade 1 travels-, point 354 shade 2 travels+, jumper 114- walks, "
     "jumper 174+ walks, jumper 294- walks, jumper 354+ walks, bat 144- walks, bat 324- walks"},
    {color, 7, 12,
     "gap 30 and 120 shades 1 2, point 120 shade 1 travels- two-sided, "
     "point 300 shade 2 travels- two-sided, "
     "double 150+ timer 0 owner 1 shade 1, double 150+ timer 35 owner 2 shade 2, "
     "double 204+ timer 14 owner 1 shade 1, double 204+ timer 49 owner 2 shade 2, "
     "double 258+ timer 28 owner 1 shade 1, double 258+ timer 63 owner 2 shade 2, "
     "double 312+ timer 42 owner 1 shade 1, double 312+ timer 7 owner 2 shade 2, "
     "double 6+ timer 56 owner 1 shade 1, double 6+ timer 21 owner 2 shade 2"},
    {color, 9, 14,
     "gap 0 and 180 swings before shades 1 2, point 30 shade 1, point 330 shade 2, "
     "point 270 shade 3, point 150 shade 2 two-sided, "
     "jumper 30+ owner 1 shade 2, tall 30+ owner 2 shade 1, "
     "jumper 270+ owner 1 shade 2, tall 270+ owner 2 shade 1, "
     "bat 240+ walks owner 1 shade 2, bat 300+ walks owner 1 shade 2, "
     "bat 0+ walks owner 2 shade 2, bat 60+ walks owner 2 shade 2, "
     "bat 120+ walks owner 2 shade 2, bat 180+ walks owner 2 shade 2"},
    {color, 10, 1,
     "gap 45 and 165 shades 2 1, point 75 shade 1, point 135 shade 2, tall anywhere- walks"},
};

TEST(Catalogue, WorkedRowsComeOutInEveryDetail) {
  for (const auto& [core, level, row, text] : workedRows)
    EXPECT_EQ(describe(core, build(core, level).rows[row]), text)
        << "core " << core << " level " << level << " row " << row;
}

// The sign does not follow from whether the level is odd or even: classic 1 and 3 differ, and
// duets 1 is opposite to classic 1. The speed stays at 0.05 in size except on the partner core,
// where it is 0.
TEST(Catalogue, OrbitsAlternateExceptOnTheFirstLevelAndThePartnerCore) {
  EXPECT_EQ(build(classic, 0).tSpeed, 0.05);
  EXPECT_EQ(build(classic, 1).tSpeed, 0.05);
  EXPECT_EQ(build(classic, 3).tSpeed, -0.05);
  EXPECT_EQ(build(duets, 1).tSpeed, -0.05);
  EXPECT_EQ(build(duets, 2).tSpeed, 0.05);
  EXPECT_EQ(build(partner, 1).tSpeed, 0);
  EXPECT_EQ(build(partner, 11).tSpeed, 0);
}

TEST(Catalogue, ReversePartnersStandSomewhereNewOnEveryBuild) {
  // Declared outside the loop so that the second build continues the sequence; a new generator for
  // each build could repeat the same angles.
  Random random;
  std::set<double> angles;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const RowTable table = buildLevel(reverse, 1, random);
    for (int i = 1; i < table.WINSCORE; ++i) {
      EXPECT_TRUE(table.rows[i].mirrorSpikes);
      // at and value throw on a row without spikes or a spike without an angle, so such a row
      // fails the test instead of being read as garbage.
      angles.insert(table.rows[i].spikes.at(0).spikeTheta.value());
    }
  }
  // Nine rows in each of two builds make 18 angles. The set drops duplicates, so any repeat,
  // within a build or between the two, leaves it smaller.
  EXPECT_THAT(angles, testing::SizeIs(18));
}

}  // namespace
}  // namespace talven
