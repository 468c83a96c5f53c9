#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace talven {

// A log that keeps its lines.
struct MemoryLog final : Log {
  void debug(std::string_view line) override { debugLines.emplace_back(line); }
  void error(std::string_view line) override { errorLines.emplace_back(line); }

  std::vector<std::string> debugLines;
  std::vector<std::string> errorLines;
};

}  // namespace talven
