#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/route.h"
#include "foundation/room.h"

namespace talven {

// A level of the story, by the numbers that it is started and saved with.
struct StoryLevel {
  int core = 0;
  int level = 0;

  // "2-11"
  std::string name() const;
  std::string fileName() const { return name() + ".play"; }
};

// All of them in the order of play, from the tutorial to the reverse level.
std::vector<StoryLevel> storyLevels();

// A win of one level. Its file is a playtest script.
struct Recording {
  std::uint64_t seed = 1;
  StoryLevel start;
  Route route;
  RoomId destination = rmWinLevel;
};

// The most steps from the last key of a win to the next room.
inline constexpr int longestCelebration = 3000;

// Finds a win, and plays it through. Empty if there is none to be found.
std::optional<Recording> record(StoryLevel start, std::uint64_t seed);

void writeRecording(std::ostream& out, const Recording& recording);
// Throws std::invalid_argument for a script that does anything but play with left, right and space.
Recording readRecording(std::istream& in);

}  // namespace talven
