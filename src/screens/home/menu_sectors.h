#pragma once

#include <optional>
#include <vector>

namespace talven {

struct Game;
struct HomeCharacter;

enum class Menu { options, levels, colors, credits, play, otherMode };

// One wedge of a home disc.
struct Sector {
  static constexpr double defMenuMargin = 20;

  Sector(Menu menu, double theta, double defSize)
      : menu(menu), theta(theta), defSize(defSize), size(defSize) {}

  Menu menu;
  double theta;  // of its middle
  double defSize;
  double size;
  double margin = defMenuMargin;  // how far it stands out; at 0 it is folded away
  bool folding = false;           // another sector is open
};

// The sectors around a home disc. The one under the character sinks, and while one is open the
// others fold away.
struct MenuSectors {
  std::vector<Sector> all;
  double openShare = 1;           // of its width, which the open sector keeps
  std::optional<int> activeMenu;  // the open sector
  std::optional<int> targetMenu;  // the sector at the character's angle

  bool isOpen(Menu menu) const { return activeMenu && all[*activeMenu].menu == menu; }
  void step(Game& game, const HomeCharacter& player);
};

}  // namespace talven
