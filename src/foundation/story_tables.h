#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/records.h"

namespace talven {

// The story in words: what the levels are about. The game tells it in pictures, so no screen shows
// these texts. Levels that have none (the fights and the reverse level) hold an empty one.
struct StoryTables {
  std::array<std::array<std::string_view, 3>, 4> POEM;  // the stanzas of a part join into one text
  std::array<std::string_view, 4> WORLDTITLE;
  ByLevel<std::string_view> LVLTITLE;
  ByLevel<std::string> LVLSCENE;
};

// The scenes speak of the two people as the cast has them.
StoryTables setupStory(const Cast& cast);

}  // namespace talven
