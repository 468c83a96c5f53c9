#pragma once

#include <string_view>

// The vorlane mode's progress, in game_vorl.sav.

namespace talven {

struct Game;

// Each of these also loads or saves the preferences. A load applies the saved colour scheme and
// draws the characters' genders anew.
void vorlLoadData(Game& game);
void vorlSaveData(Game& game);
void vorlResetData(Game& game);

struct RunScore {
  int lvlScore = 0;
  bool dataSaved = false;
};

// Books a run on the current core, only once: its scores and circles, and the colours and
// achievements that these earn. Then saves.
void vorlRecordData(Game& game, RunScore& score);

void vorlSetAch(Game& game, std::string_view id);

// Draws both characters' genders, each on its own.
void vorlRollGenders(Game& game);

}  // namespace talven
