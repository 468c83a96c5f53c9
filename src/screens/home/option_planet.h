#pragma once

#include "foundation/options.h"
#include "screens/home/menu_planet.h"

namespace talven {

// One setting. A volume is a dial to walk around; the other two change when they are bounced off.
class objOptionSelect final : public MenuPlanet {
 public:
  objOptionSelect(const Game& game, int index, double sectorTheta);

  void meet(Game& game, HomeCharacter& player) override;
  Choice choose(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

 private:
  void onDivChanged(Game& game) override;

  Option option() const { return static_cast<Option>(index()); }
  void drawDial(const Game& game, Canvas& canvas, double level, Color filled) const;
  void drawIcon(const Game& game, Canvas& canvas) const;
};

}  // namespace talven
