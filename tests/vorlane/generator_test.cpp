/*
 * Rolls many random rows and webs and checks the rules that each roll must keep. The first test
 * collects the counts of every kind of spike over thousands of rows and compares the sets exactly,
 * so a count that should occur but does not fails as much as one that should not. The others check
 * the angles of duet rows and the shapes and sizes of webs.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/maths.h"
#include "vorlane/row_generator.h"
#include "vorlane/web.h"

namespace talven {
namespace {

using Counts = std::set<int>;

// The member pointer chooses which flag of a spike's kind is counted.
int count(const Row& row, bool SpikeKind::*flag) {
  return static_cast<int>(
      std::ranges::count_if(row.spikes, [&](const RowSpike& spike) { return spike.kind.*flag; }));
}

TEST(RowGenerator, EachStepOfDifficultyHasItsOwnMix) {
  struct Case {
    CoreKind core;
    int row;
    Counts walkers, bats, doubles, chasers;  // every count that can occur
  };
  const Case cases[]{
      {LVLCLASSIC, 1, {0}, {0}, {0}, {0}},
      {LVLCLASSIC, 5, {2}, {0}, {0}, {0}},
      {LVLCLASSIC, 9, {2, 3, 4}, {0}, {0}, {0}},
      {LVLCLASSIC, 10, {2, 3, 4}, {1, 2, 3}, {0}, {0}},
      {LVLCLASSIC, 18, {2, 3, 4}, {0}, {0}, {0}},
      {LVLCLASSIC, 26, {2, 3, 4, 5}, {0}, {0, 1, 2, 3, 4, 5}, {0}},
      {LVLCLASSIC, 2000, {2, 3, 4, 5}, {1, 2, 3}, {0, 1, 2, 3, 4, 5}, {0}},
      {LVLCLASSICPLUS, 1, {2}, {0}, {0}, {0}},
      {LVLDUETS, 1, {0}, {0, 2, 4}, {0}, {0}},
      {LVLDUETS, 7, {2}, {0, 2, 4}, {0, 2}, {0}},
      {LVLDUETS, 10, {2, 4}, {0}, {0, 2, 4}, {0}},
      {LVLDUETS, 14, {1, 3}, {0}, {0, 1, 2, 3}, {0}},
      {LVLDUETSPLUS, 1, {2, 3, 4}, {0}, {0}, {0}},
      {LVLDUETSPLUS, 2, {2, 3, 4}, {0, 2, 4}, {0}, {0}},
      {LVLPARTNER, 1, {1}, {0}, {0}, {1}},
      {LVLPARTNER, 2, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0}, {1, 2, 3, 4}},
      {LVLPARTNER, 6, {0}, {1, 2, 3, 4}, {0}, {1, 2, 3, 4}},
      {LVLPARTNER, 10, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {LVLPARTNER, 14, {1, 2, 3, 4}, {0}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {LVLPARTNER, 18, {1, 2, 3, 4}, {0}, {0, 1, 2}, {1, 2, 3, 4}},
      {LVLPARTNERPLUS, 1, {1}, {0}, {0}, {1}},
  };
  Random random;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "core kind " << static_cast<int>(c.core) << " row " << c.row);
    Counts walkers, bats, doubles, chasers;
    // Enough rolls for even the rarer counts to turn up, which the exact comparison needs.
    for (int i = 0; i < 4000; ++i) {
      const Row row = vorlGenerateRow(random, c.core, c.row);
      // Walkers are whatever does not fly, so doubles and chasers on foot are counted here as well
      // as below.
      walkers.insert(static_cast<int>(row.spikes.size()) - count(row, &SpikeKind::spikeFlying));
      bats.insert(count(row, &SpikeKind::spikeFlying));
      doubles.insert(count(row, &SpikeKind::spikeDouble));
      chasers.insert(count(row, &SpikeKind::spikeChaser));
    }
    EXPECT_EQ(walkers, c.walkers);
    EXPECT_EQ(bats, c.bats);
    EXPECT_EQ(doubles, c.doubles);
    EXPECT_EQ(chasers, c.chasers);
  }
}

TEST(RowGenerator, DuetsMeetTheirSpikesInOppositePairs) {
  // Indexed by the number of spikes in the row, from two to four. Of four, -0.25 and 0.75 are half
  // a turn apart, and so are 0.25 and 1.25. The third of three stands alone.
  const std::vector<double> halfTurnsFromGap[]{
      {}, {}, {-0.5, 0.5}, {-0.5, 0.5, 1.0 / 6}, {-0.25, 0.75, 0.25, 1.25}};
  Random random;
  for (int i = 0; i < 50; ++i) {
    const Row row = vorlGenerateRow(random, LVLDUETS, 18);
    for (std::size_t j = 0; j < row.spikes.size(); ++j) {
      EXPECT_NEAR(*row.spikes[j].spikeTheta - row.invertStart,
                  halfTurnsFromGap[row.spikes.size()][j] * pi, 1e-9);
      // The spikes run against the direction of the gap.
      EXPECT_EQ(row.spikes[j].spikeDir, -row.invertDir);
    }
    // The gap may move either way, but by at least INVERTARC, give or take rounding.
    EXPECT_GE(std::abs(row.invertDist), INVERTARC - 1e-9);
  }
}

TEST(Web, NeverHasFourSpokesAndSpellsWholeTexts) {
  Random random;
  std::set<WebShape> shapes;
  // Many rolls, so that every shape comes up for the count at the end.
  for (int i = 0; i < 1000; ++i) {
    const WebDecoration web = rollWeb(random, 1);
    shapes.insert(web.webShape);
    EXPECT_NE(web.webSize, 4);
    if (web.webShape == WebShape::letters) {
      // A web of letters has one spoke for each letter, so its text cannot have four.
      EXPECT_EQ(web.webSize, std::ssize(web.webText));
    }
  }
  EXPECT_EQ(std::ssize(shapes), webShapeCount);
}

}  // namespace
}  // namespace talven
