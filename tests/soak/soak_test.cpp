#include <gtest/gtest.h>

#include "soak/round.h"

namespace talven {
namespace {

// `build/soak NUMBER 1` plays a round that fails here again.
TEST(Soak, RandomInputFromEveryStartBreaksNothing) {
  Sights sights;
  for (int number = 1; number <= Round::startCount(); ++number) {
    if (const auto fault = Round(number).play(2000, sights)) ADD_FAILURE() << *fault;
  }

  // A monkey that gets nowhere proves nothing.
  const auto seen = [&](std::string_view ending) {
    std::int64_t count = 0;
    for (const auto& [sight, times] : sights) count += sight.ends_with(ending) ? times : 0;
    return count;
  };
  for (const char* sight : {": win", ": death", ": death screen", ": pause", ", on a planet"}) {
    EXPECT_GT(seen(sight), 0) << sight;
  }
}

}  // namespace
}  // namespace talven
