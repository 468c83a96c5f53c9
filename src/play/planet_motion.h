#pragma once

#include "platform/vec2.h"

// How the planets of both modes grow and settle. Each function is one step.

namespace talven {

struct Game;

// The planet that the characters have landed on swells to `invertMin`, their standing size.
double growToStand(const Game& game, double r, double invertMin);
// The start planet does so faster, its child (if it has one) with it, and arrives with a thud.
void popUp(Game& game, double& r, double* childR, double invertMin);
// A planet left behind widens to `target`. It never shrinks.
double growIntoRing(double r, double target);

// The orbit of twins that run together after a landing.
double mergeOrbit(const Game& game, double orbitRadius);
// A position a step nearer the screen's centre. `zoom` is the size of the view over that of the
// room; the larger `div`, the slower.
Vec2 easeToCentre(const Game& game, Vec2 pos, double zoom = 1, double div = 8);

}  // namespace talven
