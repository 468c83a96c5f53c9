#pragma once

#include "screens/home/menu_planet.h"

namespace talven {

// Twelve of the vorlane mode's colour schemes. Division 0 shows the applied one and leads back.
class objColorSelect final : public MenuPlanet {
 public:
  objColorSelect(const Game& game, int index, double sectorTheta);

  Choice choose(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

 private:
  int schemeOf(const Game& game, int div) const;
  void drawLocked(Canvas& canvas, int div, int scheme) const;
  void drawUnlocked(const Game& game, Canvas& canvas, int div, int scheme) const;
};

}  // namespace talven
