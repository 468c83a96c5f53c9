/*
 * Checks what the colour schemes cost, how they are classed by their colours, and how the cycle
 * moves through them. The cycling test steps a ColorCycle on a bare game and reads the scheme in
 * use back from the palette.
 */
#include "vorlane/color_schemes.h"

#include <gmock/gmock.h>

#include <set>

#include "support/bare_game.h"

namespace talven {
namespace {

using testing::ElementsAre;

TEST(ColorSchemes, CostsRiseInStepsUpToTheLast) {
  // The last figures fit 150 a scheme: 3230 + 33 * 150 = 8180.
  const std::pair<int, int> costs[]{{0, 0},    {1, 20},    {4, 110},   {5, 150},
                                    {12, 500}, {37, 3080}, {38, 3230}, {71, 8180}};
  for (const auto& [scheme, cost] : costs) EXPECT_EQ(colorThreshold[scheme], cost) << scheme;
  EXPECT_TRUE(vorlIsColorUnlocked({.circles = 150}, 5));
  EXPECT_FALSE(vorlIsColorUnlocked({.circles = 149}, 5));
  EXPECT_TRUE(vorlIsColorUnlocked({.unlockAll = true}, 71));
  // Scheme 71 is the last, and unlocking everything must not reach past it.
  EXPECT_FALSE(vorlIsColorUnlocked({.unlockAll = true}, 72));
}

TEST(ColorSchemes, LineAndClassicSchemesAreToldByTheirColours) {
  std::vector<int> lines;
  std::vector<int> classics;
  for (int i = 0; i < colorSchemeCount; ++i) {
    if (colorScheme(i).colorSchemeLine) lines.push_back(i);
    if (colorSchemeClassic(colorScheme(i))) classics.push_back(i);
  }
  EXPECT_THAT(lines,
              ElementsAre(1, 4, 6, 13, 17, 20, 27, 30, 32, 34, 35, 36, 39, 43, 44, 52, 59, 68));
  EXPECT_THAT(classics, ElementsAre(0, 2, 3, 8, 10, 11, 14, 15, 16, 19, 21, 22, 24, 28, 29, 31, 33,
                                    38, 40, 41, 45, 51, 53, 56, 57, 62, 67, 71));
}

TEST(ColorSchemes, CyclingMovesOnEveryTwoSecondsAmongTheEarnedSchemesOnly) {
  BareGame bare;
  Game& game = bare.game;
  game.vorlProgress.colorLvl = 2;
  // Scheme 40 is beyond the earned level of 2, so the cycle has to leave it and not come back.
  vorlSetColorScheme(game, 40);
  ColorCycle cycle(game);
  cycle.shiftingColors = true;

  std::set<int> visited;
  int last = 40;
  for (int round = 0; round < 20; ++round) {
    for (int step = 0; step < 120; ++step) cycle.vorlShiftColors(game);
    // The first scheme with the palette's shade1 is taken as the one in use.
    int now = 0;
    while (colorScheme(now).shade1 != game.palette.shade1) ++now;
    // The exchange stores the new scheme and hands back the previous one.
    EXPECT_NE(std::exchange(last, now), now);
    visited.insert(now);
  }
  EXPECT_THAT(visited, ElementsAre(0, 1, 2));
  // Cycling changes the palette but not the player's own choice.
  EXPECT_EQ(game.vorlProgress.currentColorScheme, 40);
}

}  // namespace
}  // namespace talven
