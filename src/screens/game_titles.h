#pragma once

#include <string_view>

// The words of the game that more than one screen shows.

namespace talven {

inline constexpr std::string_view gameTitle = "TALVEN RERAVERE";
inline constexpr std::string_view vorlGameTitle = "circle vorlane";

}  // namespace talven
