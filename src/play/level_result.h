#pragma once

// The two ways in which a level ends itself.

namespace talven {

struct Game;

// Records and saves the result, and goes on to the next screen.
void winGame(Game& game);

// Builds the level afresh, with its song running on. A speed run allows no restart.
void restartLevel(Game& game);

}  // namespace talven
