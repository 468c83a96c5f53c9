#pragma once

namespace talven {

struct Game;

// The vorlane mode's start room: sets the mode up, loads its progress and leaves for its intro.
void objVorlStart(Game& game);

}  // namespace talven
