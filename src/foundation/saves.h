#pragma once

namespace talven {

class Random;
struct Cast;
struct Game;

// The two lovers of a new story. They mostly differ, but now and then they are alike.
Cast drawCast(Random& random);

// pref.ini. The load gives the mode to launch, which only the launch follows, so that a switch
// between the modes holds even when the file cannot be written.
bool loadPref(Game& game);
void savePref(Game& game);

// The story's progress and cast, in game.sav. Each of these also loads or saves the preferences.
void loadData(Game& game);
// Also posts the best times to the leaderboards.
void saveData(Game& game);
void resetData(Game& game);

}  // namespace talven
