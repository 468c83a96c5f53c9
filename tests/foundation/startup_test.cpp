/*
 * Checks that starting a game reorders its thanks list around a fixed first entry, and that story
 * text built for one pair of genders has every scene filled in.
 */
#include <gmock/gmock.h>

#include "foundation/story_tables.h"
#include "support/bare_game.h"

namespace talven {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(StartUp, ShufflesTheThanksButKeepsTheClubFirst) {
  BareGame bare;
  const ThanksList first = bare.game.thanks;
  objStart(bare.game);
  EXPECT_EQ(bare.game.thanks[0], first[0]);
  // One moved entry satisfies this; the next line rules out lost or repeated ones.
  EXPECT_NE(bare.game.thanks, first);
  EXPECT_THAT(bare.game.thanks, testing::UnorderedElementsAreArray(first));
}

TEST(StoryTables, SpeakOfEachPersonByTheirOwnGender) {
  const StoryTables story = setupStory({.GENDER = 1, .GENDER2 = 0});
  EXPECT_EQ(story.LVLSCENE[2][2], "She waits at her door until he has found the other.");
  EXPECT_THAT(story.LVLSCENE[1][1], HasSubstr("Cadmo"));

  int scenes = 0;
  for (const auto& core : story.LVLSCENE) {
    for (const std::string& scene : core) {
      // Adds 1 per non-empty scene, so empty slots are allowed but the total is not free to
      // change.
      scenes += !scene.empty();
      EXPECT_THAT(scene, Not(HasSubstr("{")));
    }
  }
  EXPECT_EQ(scenes, 50);
}

}  // namespace
}  // namespace talven
