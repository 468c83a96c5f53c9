#pragma once

#include "screens/home/menu_planet.h"

namespace talven {

// One core of the level select. Division 0 leads back; the others are its levels.
class objLevelSelect final : public MenuPlanet {
 public:
  objLevelSelect(const Game& game, int index, double sectorTheta);

  bool isOpen(const Game& game) const override;
  Choice choose(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

  // The core's name and the active division's best time, `offset` below the top of the screen.
  void drawHeader(const Game& game, Canvas& canvas, double offset) const;

 private:
  bool divUnlocked(const Game& game, int div) const;
  bool divBeaten(const Game& game, int div) const;
  void drawLevel(const Game& game, Canvas& canvas, int div) const;
  void drawLabel(Canvas& canvas, int div, Paint paint) const;
  void drawHub(const Game& game, Canvas& canvas) const;
};

}  // namespace talven
