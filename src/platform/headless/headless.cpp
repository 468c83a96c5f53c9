/*
 * Assembles the platform from in-memory or disk storage and records the sounds and host requests
 * it is given.
 */
#include "platform/headless/headless.h"

namespace talven {

std::filesystem::path builtDataDir() { return TALVEN_DATA_DIR; }

// Members are built in declaration order: `disk` must precede `storage`, which may emplace it, and
// `host` must follow, as it reads its settings on construction.
Headless::Headless(const Options& options)
    : window(options.display, log),
      memory(log, options.files),
      storage(options.saveDir ? static_cast<Storage&>(disk.emplace(*options.saveDir, log))
                              : memory),
      mixer(options.dataDir),
      atlas(Atlas::load(options.dataDir)) {
  if (options.insets) host.settings().insets = *options.insets;
  if (options.cheat) host.settings().cheat = true;
  host.onRequest = [this](const std::string& request) { hostRequests.push_back(request); };
  mixer.onPlay = [this](Sound sound) { sounds.push_back(sound); };
}

}  // namespace talven
