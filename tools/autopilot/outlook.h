#pragma once

#include <functional>

#include "play/walker.h"

namespace talven {

// How a game in play stands, as far as the search needs to know.
struct Outlook {
  Walker player;
  double planetR = 0;
  bool lost = false;
  bool won = false;
  int feats = 0;    // grows with each dig, landing, catch and strike
  double walk = 0;  // about how many radians there are to go before the next
  // How much the search spends on getting further before it goes back on a feat.
  double featWorth = 600;
};

using Judge = std::function<Outlook(const Game&)>;

// For a level of the story.
Outlook judgeLevel(const Game& game);
// For a vorlane run, which counts as won once the characters have dug into `goalRow`.
Outlook judgeRun(const Game& game, int goalRow);

}  // namespace talven
