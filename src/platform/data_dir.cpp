/*
 * Locates the data folder relative to the executable that Linux reports, not the working
 * directory.
 */
#include "platform/data_dir.h"

#include <stdexcept>
#include <system_error>

namespace talven {

std::filesystem::path findDataDir() {
  const auto programDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto built = programDir / "data";
  // A program in /usr/bin looks in /usr/share/talven.
  const auto installed = programDir.parent_path() / "share" / "talven";
  for (const auto& dir : {built, installed}) {
    std::error_code ignored;
    // An error counts as absence, so the second place still gets its turn.
    if (std::filesystem::is_directory(dir, ignored)) return dir;
  }
  throw std::runtime_error("The game's data files are missing: found neither " + built.string() +
                           " nor " + installed.string());
}

}  // namespace talven
