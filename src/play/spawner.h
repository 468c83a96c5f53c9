#pragma once

#include "play/planet.h"

// Planets are made one row at a time, just ahead of the characters.

namespace talven {

// Makes row 0, with the characters on it.
void addStartPlanet(const Game& game, Level& level);

// Makes the next row inside the characters' planet (outside it on the reverse level), twice over
// for two characters. Nothing after the goal.
void nextRow(Game& game, Level& level);

// One planet of the next row, as the child of `parent`.
objPlanet& addPlanet(Game& game, Level& level, PlanetHandle parent);

// The ground of a boss, as the child of the start planet.
objPlanet& addBossPlanet(const Game& game, Level& level, bool isFlipped);

}  // namespace talven
