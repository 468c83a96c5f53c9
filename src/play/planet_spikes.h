#pragma once

#include "play/planet.h"

// The spikes of a level's planets: how they move, whom they hit, and how they look.

namespace talven {

void stepSpikes(Game& game, const Level& level, objPlanet& planet);
// In place of that during the return and the grace: they only keep to the rim and hide.
void settleSpikes(Game& game, const Level& level, objPlanet& planet);

// How many touches there are between the characters and the spikes that can reach them.
int countSpikeTouches(const Level& level);

void drawSpikes(const Game& game, const Level& level, const objPlanet& planet, Canvas& canvas);

}  // namespace talven
