#pragma once

#include "foundation/options.h"
#include "foundation/palette.h"
#include "foundation/saves.h"
#include "screens/home/menu_planet.h"

namespace talven {

// What one home's option planets look like, and what they save.
struct OptionStyle {
  Color Palette::*border = &Palette::color1;
  // Every planet's ring shows its chosen division. Otherwise only the dials have rings, which show
  // the host's volumes.
  bool ringsShowChoice = false;
  Color Palette::*level = &Palette::color2;  // of the ring's wedges up to the level it shows
  Color Palette::*icon = &Palette::color2;
  Color Palette::*offMark = &Palette::colorRed;
  void (*saveOnBounce)(Game&) = saveData;
  bool soundsReturn = true;  // from a dial to the disc
  void (*saveOnReturn)(Game&) = saveData;
};

// One setting. A volume is a dial to walk around; the other two change when they are bounced off.
class objOptionSelect final : public MenuPlanet {
 public:
  objOptionSelect(const Game& game, int index, double sectorTheta, const OptionStyle& style);

  void meet(Game& game, HomeCharacter& player) override;
  Choice choose(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

 private:
  void onDivChanged(Game& game) override;

  Option option() const { return static_cast<Option>(index()); }
  bool hasRing() const;
  void drawDial(const Game& game, Canvas& canvas, double level, Color filled) const;
  void drawIcon(const Game& game, Canvas& canvas) const;

  OptionStyle style_;
};

}  // namespace talven
