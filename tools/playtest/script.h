#pragma once

#include <iosfwd>
#include <string_view>

namespace talven {

// Also playtest's exit codes.
enum class ScriptResult { done = 0, roomNotReached = 1, badScript = 2 };

// Runs the game from a script, line by line; README.md in this folder lists the commands. What
// `state` and `rows` print goes to `out`. The game's errors go to `err`, as does the reason for any
// other result than `done`, in the form "NAME:LINE: message".
ScriptResult runScript(std::istream& script, std::string_view name, std::ostream& out,
                       std::ostream& err);

}  // namespace talven
