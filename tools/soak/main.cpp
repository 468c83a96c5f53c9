/*
 * Command line of the soak test: it plays a series of numbered random rounds, or measures memory
 * over long stays. Exits with 0 when all went well, 1 when a round broke or memory was not steady,
 * and 2 for wrong usage.
 */
#include <charconv>
#include <iostream>
#include <string_view>

#include "soak/long_stay.h"
#include "soak/round.h"

namespace talven {
namespace {

constexpr const char* usage = R"(usage: soak FIRST COUNT [STEPS]
         Plays COUNT rounds of random input, numbered from FIRST, of STEPS steps each (10000).
         A round is named before it starts: after a crash, play the last one again alone.
       soak memory
         Measures the memory in use over an hour in each room that a player can stay in.
)";

bool playRounds(int first, int count, int steps) {
  Sights sights;
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    // Widened before the addition, so that a FIRST near the top of int cannot overflow. The number
    // alone tells one round from another.
    const Round round{static_cast<std::uint64_t>(first) + i};
    // std::endl flushes, so the name is out before the round can crash.
    std::cout << round.describe() << std::endl;
    // A broken round is counted and the next one still runs. sights is shared, so its tallies
    // cover all rounds.
    if (const auto fault = round.play(steps, sights)) {
      std::cerr << *fault << '\n';
      ++failed;
    }
  }
  for (const auto& [sight, times] : sights) std::cout << times << '\t' << sight << '\n';
  std::cout << count << " rounds of " << steps << " steps, " << failed << " broken\n";
  return failed == 0;
}

// 0 for anything but a count.
int readCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  // "12x" stops before the end and gives 0. A number too large for int leaves count at its initial
  // 0, so it is refused as well.
  return end == text.end() && count > 0 ? count : 0;
}

}  // namespace
}  // namespace talven

int main(int argc, char** argv) {
  using namespace talven;
  // The functions return true for success, and the negation turns that into exit code 0.
  if (argc == 2 && std::string_view{argv[1]} == "memory") return !measureLongStays(std::cout);
  if (argc == 3 || argc == 4) {
    const int first = readCount(argv[1]);
    const int count = readCount(argv[2]);
    const int steps = argc == 4 ? readCount(argv[3]) : 10000;
    // readCount gives 0 for bad text, so any zero here falls through to the usage. Rounds are
    // therefore numbered from 1.
    if (first && count && steps) return !playRounds(first, count, steps);
  }
  std::cerr << usage;
  return 2;
}
