#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/atlas.h"
#include "platform/desktop_host.h"
#include "platform/disk_storage.h"
#include "platform/headless/memory_log.h"
#include "platform/headless/memory_storage.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace talven {

// A window that only remembers what it was asked. Its message box is a line in the debug log.
class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(Vec2 size, Log& log) : size_(size), log_(log) {}

  Vec2 displaySize() const override { return size_; }
  void setFullscreen(bool on) override { fullscreen = on; }
  void showMessage(std::string_view text) override { log_.debug(text); }
  void quit() override { hasQuit = true; }

  bool fullscreen = false;
  bool hasQuit = false;

 private:
  Vec2 size_;
  Log& log_;
};

// Where this build baked the art and the sound.
std::filesystem::path builtDataDir();

struct HeadlessOptions {
  std::filesystem::path dataDir = builtDataDir();
  Vec2 display{1136, 640};
  std::optional<Vec2> insets;                    // in place of the host's own
  bool cheat = false;                            // turns the host's switch on
  MemoryStorage::Files files;                    // what the save directory in memory starts with
  std::optional<std::filesystem::path> saveDir;  // real files instead
};

// The whole platform with no devices, for tests and tools. Its parts are open to inspection.
// The mixer's time stands still until its owner advances it.
class Headless {
 public:
  using Options = HeadlessOptions;

  explicit Headless(const Options& options = {});
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  Platform& platform() { return platform_; }

  MemoryLog log;
  HeadlessWindow window;
  MemoryStorage memory;
  std::optional<DiskStorage> disk;
  Storage& storage;  // whichever of the two is in use
  DesktopHost host{storage, log};
  Mixer mixer;
  const Atlas atlas;

  // What was started and what was asked of the host, oldest first, until someone clears them.
  std::vector<Sound> sounds;
  std::vector<std::string> hostRequests;

 private:
  Platform platform_{log, window, host, storage, mixer, atlas};
};

}  // namespace talven
