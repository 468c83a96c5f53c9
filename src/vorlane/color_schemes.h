#pragma once

#include <algorithm>
#include <array>

#include "foundation/palette.h"
#include "foundation/records.h"

// The vorlane mode's colour schemes, which the circles earned by runs unlock one by one.

namespace talven {

struct Game;

inline constexpr int colorSchemeCount = 72;
inline constexpr int numColorsPerPlanet = 12;
inline constexpr int numColorPlanets = colorSchemeCount / numColorsPerPlanet;

const Palette& colorScheme(int scheme);

// How many more circles the scheme after this one costs.
constexpr int colorCostStep(int scheme) { return std::min(20 + (scheme + 2) / 3 * 10, 150); }

// The total of circles that unlocks each scheme.
inline constexpr auto colorThreshold = [] {
  std::array<int, colorSchemeCount> costs{};
  for (int i = 1; i < colorSchemeCount; ++i) costs[i] = costs[i - 1] + colorCostStep(i - 1);
  return costs;
}();

constexpr bool vorlCanColorLevelUp(int colorLvl) { return colorLvl < colorSchemeCount - 1; }
bool vorlIsColorUnlocked(const VorlProgress& progress, int scheme);

// Whether each shade is the other tone, so that a planet needs no outline.
constexpr bool colorSchemeClassic(const Palette& palette) {
  return palette.color1 == palette.shade2 && palette.color2 == palette.shade1;
}

// Makes the scheme the player's choice, the palette and the background. Ignores a number that is
// not a scheme's.
void vorlSetColorScheme(Game& game, int scheme);

// A run's drift from one unlocked scheme to the next.
class ColorCycle {
 public:
  explicit ColorCycle(Game& game);

  void vorlShiftColors(Game& game);

  bool shiftingColors = false;

 private:
  int colorSchemeFrom_;
  int colorSchemeTo_;
  double shiftTimer_ = 0;
};

}  // namespace talven
