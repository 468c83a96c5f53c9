/*
 * Seeds the game from the system clock and gives the desktop runner a factory that builds the App
 * on its platform.
 */
#include <chrono>

#include "app/app.h"
#include "platform/sdl/desktop.h"

int main() {
  const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
  return talven::runOnDesktop([seed](talven::Platform& platform) {
    return std::make_unique<talven::App>(platform, static_cast<std::uint64_t>(seed));
  });
}
