#pragma once

#include <string>

// Numbers as the game writes them.

namespace talven {

// Whole hundredths of a second.
double toHundredths(double ticks);

// "01:02.50", with the hours in front when there are any.
std::string formatTime(double ticks);

// "3.5" for core 2, level 5; "3.!" for its last level.
std::string getLevelShort(int core, int level);

std::string toRomanNumeral(int n);

}  // namespace talven
