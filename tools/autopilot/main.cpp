/*
 * Searches for a win of each story level asked for and writes it as a recording into a folder,
 * with several threads sharing the work. A level without a win is reported and the others still go
 * on. The exit code is 0 if all were recorded, 1 if some failed and 2 for wrong arguments.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <syncstream>
#include <thread>

#include "autopilot/recording.h"

namespace talven {
namespace {

constexpr std::uint64_t seed = 1;
constexpr int numThreads = 4;

bool recordInto(const std::filesystem::path& folder, StoryLevel level) {
  const std::optional<Recording> recording = record(level, seed);
  // Returns before the file is opened, so an earlier recording survives a failed search.
  if (!recording) {
    std::osyncstream(std::cerr) << level.name() << ": no win found\n";
    return false;
  }
  const std::filesystem::path path = folder / level.fileName();
  std::ofstream file(path);
  writeRecording(file, *recording);
  // Flushing here brings out a write error before the win is announced.
  if (!file.flush()) {
    std::osyncstream(std::cerr) << path.string() << ": cannot be written\n";
    return false;
  }
  std::osyncstream(std::cout) << level.name() << ": won in " << recording->route.size() << " moves"
                              << std::endl;
  return true;
}

bool recordAll(const std::filesystem::path& folder, const std::vector<StoryLevel>& levels) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> allWon = true;
  const auto work = [&] {
    // The atomic increment hands each index to one thread only, and a thread stops at the first
    // index past the end.
    for (std::size_t i = next++; i < levels.size(); i = next++) {
      if (!recordInto(folder, levels[i])) allWon = false;
    }
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < numThreads; ++i) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  return allWon;
}

// All for no names; none if a name is unknown.
std::vector<StoryLevel> levelsNamed(std::span<char*> names) {
  const std::vector<StoryLevel> all = storyLevels();
  std::vector<StoryLevel> named;
  for (const std::string name : names) {
    const auto found = std::ranges::find(all, name, &StoryLevel::name);
    // One unknown name empties the whole list, which main takes for misuse, so nothing is
    // recorded.
    if (found == all.end()) return {};
    named.push_back(*found);
  }
  return names.empty() ? all : named;
}

int misuse() {
  std::cerr
      << "usage: autopilot FOLDER [CORE-LEVEL...]   (from 0-0 to 4-11; all if none is given)\n";
  return 2;
}

}  // namespace
}  // namespace talven

int main(int argc, char** argv) {
  using namespace talven;
  if (argc < 2 || !std::filesystem::is_directory(argv[1])) return misuse();
  const std::vector<StoryLevel> levels = levelsNamed({argv + 2, argv + argc});
  if (levels.empty()) return misuse();
  return recordAll(argv[1], levels) ? 0 : 1;
}
