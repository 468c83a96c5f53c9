/*
 * Times a start of the game by running it through a shell pipe and reading its output until the
 * note of the first frame turns up. The process id has to be read before that, since it is what
 * the game is ended by.
 */
#include "bench/launch.h"

#include <signal.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/headless/headless.h"
#include "platform/sdl/desktop.h"

namespace talven {

std::optional<double> timeLaunch() {
  // The shell tells its process id, which the game then takes over. The player's saves stay as
  // they are.
  const std::string command = "cd '" + builtDataDir().parent_path().string() +
                              "' && echo $$ && SDL_LOGGING=1 SDL_AUDIODRIVER=dummy "
                              "XDG_DATA_HOME=\"$PWD/bench-saves\" exec ./talven 2>&1";
  // Taken before popen, so the start of the shell counts as well.
  const auto start = std::chrono::steady_clock::now();
  FILE* output = popen(command.c_str(), "r");
  if (!output) return std::nullopt;

  std::optional<double> seconds;
  pid_t game = 0;
  std::array<char, 256> line{};
  const bool started = std::fscanf(output, "%d", &game) == 1;
  while (started && std::fgets(line.data(), line.size(), output)) {
    if (!std::strstr(line.data(), firstFrameNote)) continue;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The loop reads on after this until the game's exit closes the pipe.
    kill(game, SIGTERM);
  }
  pclose(output);
  return seconds;
}

}  // namespace talven
