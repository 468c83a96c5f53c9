/*
 * Finds and reads the recorded win of a story level in tests/wins below the source directory, and
 * throws with the path in its message if the file cannot be opened.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "autopilot/recording.h"

namespace talven {

inline constexpr const char* recordAgain =
    "If a rule or a level was meant to change, see tools/autopilot/README.md.";

inline std::ifstream openWin(StoryLevel level) {
  const auto path = std::filesystem::path(TALVEN_SOURCE_DIR) / "tests/wins" / level.fileName();
  std::ifstream file(path);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  return file;
}

inline Recording readWin(StoryLevel level) {
  std::ifstream file = openWin(level);
  return readRecording(file);
}

}  // namespace talven
