#pragma once

#include <iosfwd>

namespace talven {

// Stays for an hour of game time in each of the rooms that a player can stay in, and prints the
// memory in use. False if that keeps growing or passes its limit. It means nothing under ASan,
// which has a heap of its own.
bool measureLongStays(std::ostream& out);

}  // namespace talven
