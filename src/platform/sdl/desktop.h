#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/program.h"

namespace talven {

// The line in the debug log by which a launch is timed.
inline constexpr const char* firstFrameNote = "The first frame is shown";

// Opens the window, the sound device and the save directory, and runs a program on them until it
// quits or the window is closed. Returns the exit code: when something that the game cannot do
// without is missing, 1, after one message that names it.
int runOnDesktop(const std::function<std::unique_ptr<Program>(Platform&)>& makeProgram);

}  // namespace talven
