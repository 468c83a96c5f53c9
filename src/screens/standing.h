#pragma once

// The breathing of a character who stands on a screen, away from any planet.

namespace talven {

struct Game;

inline constexpr double standingSpeed = 0.25;  // frames per tick

// Plays the breath that belongs to `frame`, and gives the standing frame `stride` further on.
double breathe(Game& game, double frame, double stride);

}  // namespace talven
