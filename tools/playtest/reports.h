#pragma once

#include <string>

namespace talven {

class Session;
struct Game;

// What playtest prints: one line of JSON each, with reals that read back exactly.

// Takes the sounds and host requests that have gathered since the last report.
std::string reportState(Session& session);
// "null" in a room that has no rows: neither a level nor a run.
std::string reportRows(const Game& game);

}  // namespace talven
