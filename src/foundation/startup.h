#pragma once

namespace talven {

struct Game;

// The start rooms. Each sets things up and leaves at once.

// At launch: measures the screen and enters the start room of the preferred mode.
void objEnter(Game& game);
// Starts the story mode.
void objStart(Game& game);

// What the start of either mode does before it loads its progress: nothing of the other mode stays.
void startMode(Game& game, bool vorlane);
// And what it does after that, with the cast and the palette known.
void enterIntro(Game& game);

}  // namespace talven
