#pragma once

#include <memory>
#include <optional>

#include "foundation/game.h"
#include "play/death.h"
#include "play/fight.h"
#include "play/hud.h"
#include "play/planet.h"
#include "play/player.h"
#include "play/reverse_finale.h"
#include "play/win_zoom.h"

namespace talven {

// How far the view is zoomed, as of the controller's last whole step. Glides slow down with it.
struct ViewZoom {
  double SCREENWRATIO = 1;
  double SCREENHYPOT = 0;
};

// Everything in a level of the story that its parts know of each other. It copies as a value.
struct Level {
  std::shared_ptr<const RowTable> table;
  Cloned<Fight> fight;  // on a boss level
  FightRules rules;
  std::optional<ReverseFinale> finale;  // on the reverse level

  Pool<objPlanet> planets;
  int numPlanets = 0;  // ever made
  int currentRow = 0;  // of the newest
  PlanetHandle start;
  PlanetHandle checkpoint;  // where a death leads back to
  double invertMin = 0;     // the radius that the characters' planet grows to

  objPlayer player;
  Death death;
  WinZoom zoom;
  ViewZoom viewZoom;
  Hud hud;

  int WINSCORE() const { return table->WINSCORE; }
  // The characters' planet.
  objPlanet& current() { return planets[player.planet]; }
  const objPlanet& current() const { return planets[player.planet]; }

  // Row 0. Only the reverse level ever loses it.
  objPlanet& startPlanet() { return planets[start]; }
  const objPlanet& startPlanet() const { return planets[start]; }

  bool isCurrent(const objPlanet& planet) const { return planet.self == player.planet; }
  bool isSealed(const objPlanet& planet) const {
    return fight && isCurrent(planet) && fight->sealsGaps(*this);
  }
  bool onGoal() const { return current().row >= WINSCORE(); }
  bool bossDying() const { return fight && fight->bossDying(); }
  // The flight out of a won level or of a beaten boss, whichever camera flies it. The spikes put
  // on their show for it.
  bool flyingOut() const { return fight ? fight->zoomingOut() : zoom.pullingOut(); }
};

inline bool isTutorial(const Game& game) { return game.core == LVLCLASSIC && game.level == 0; }

}  // namespace talven
