#pragma once

#include <optional>

namespace talven {

// Starts the real game, and closes it again. Returns the seconds until its first frame was on the
// screen, or nothing if it never was.
std::optional<double> timeLaunch();

}  // namespace talven
