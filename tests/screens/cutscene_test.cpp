/*
 * Plays the scenes between cores and checks their timing, music, rain and exits. A session opens
 * the cutscene room for a scene, and touches near the screen edges walk the character toward the
 * door or back. Reaching the door leads on through a title into the next core's first level, while
 * the last scene leads into the reverse level. Tests that start at the left first wait for the
 * door to stand. One test draws the door into a recorder of shapes to compare its geometry.
 */
#include "screens/cutscene/cutscene.h"

#include <gtest/gtest.h>

#include "screens/drawn_shapes.h"
#include "screens/scene_session.h"
#include "support/texts_shown.h"

namespace talven {
namespace {

constexpr Vec2 leftEdge{5, 300};
constexpr Vec2 rightEdge{1130, 300};
constexpr int untilTheDoorStands = 420;  // steps, in the scenes that start at the left

// Holds on the right, and draws every step until the condition holds.
void walkUntil(SceneSession& session, const std::function<bool()>& condition) {
  // Measured from the display's own width, so it suits narrow and wide screens alike.
  session.touch(0, {session.headless().window.displaySize().x - 5, 300});
  // The texts are asked for first, so drawing happens at every check, and the condition counts
  // only while no text shows. A failed assertion leaves just this helper, not the calling test.
  ASSERT_TRUE(session.until([&] { return textsShown(session).empty() && condition(); }, 2000));
}

TEST(Cutscene, EachDoorLeadsThroughTheTitleIntoTheNextCore) {
  for (const Vec2 display : {Vec2{1024, 768}, Vec2{1136, 640}, Vec2{2520, 1080}}) {
    for (int scene = 0; scene < 4; ++scene) {
      SCOPED_TRACE(scene);
      SceneSession session(atRoom(rmCutscene, scene, 11), {.display = display});
      const Game& game = session.game();
      EXPECT_EQ(session.stepsUntil([&] { return game.audio.currentSong.has_value(); }), 240);
      walkUntil(session, [&] { return game.coreNumber() == scene + 1; });
      // The background has already taken the colour for the next core by the time the core number
      // changes.
      EXPECT_EQ(game.stage.background, game.palette.getColor(scene >= 2));
      EXPECT_FALSE(session.headless().mixer.isPlaying(sndDoor));

      session.press(Key::escape);  // too late
      const bool colors = scene == 3;
      // The counts run on from one another: first the title's sound, then the room of the level.
      EXPECT_EQ(session.stepsUntil(colors ? sndWorldTitleColor : sndWorldTitle),
                colors ? 528 : 168);
      EXPECT_EQ(session.stepsUntil(rmGame), 212);
      EXPECT_EQ(game.level, 1);
    }
  }
}

// Low enough that none of the tunnel's bands covers the inside yet.
TEST(Cutscene, TheDoorsFrameRunsRoundItsInsideAlongTheFloorToo) {
  struct Box {
    Vec2 low, high;
  };
  constexpr Vec2 frameWidth{4, 4};
  const auto boxOf = [](const DrawnShapes::Polygon& polygon) {
    // Starts from the first corner, so the polygon must have at least one.
    Box box{polygon.corners[0], polygon.corners[0]};
    for (const Vec2 corner : polygon.corners) {
      box = {{std::min(box.low.x, corner.x), std::min(box.low.y, corner.y)},
             {std::max(box.high.x, corner.x), std::max(box.high.y, corner.y)}};
    }
    return box;
  };
  // Scene 0 turns the second world over.
  for (const int scene : {0, 1}) {
    SCOPED_TRACE(scene);
    Session session(atRoom(rmCutscene, scene, 11));
    Game& game = session.game();
    const CutsceneSet set(game.screen, game.core);
    Door door(game);
    // A single step brings the door up a little without letting it reach its full height.
    door.step(game, set, set.startX);
    ASSERT_GT(door.height(), 4);
    DrawnShapes shapes;
    shapes.begin(game.stage.view, black);
    door.draw(game, shapes, set);
    ASSERT_EQ(shapes.polygons.size(), 4) << "two frames and their insides";
    for (int world = 0; world < 2; ++world) {
      const Box frame = boxOf(shapes.polygons[world]);
      // Both frames are drawn before both insides, so the inside of a world comes two places after
      // its frame.
      const Box inside = boxOf(shapes.polygons[world + 2]);
      EXPECT_EQ(inside.low, frame.low + frameWidth);
      // The margin of 4 is checked at both corners, so it holds along the floor as well as at the
      // sides and the top.
      EXPECT_EQ(inside.high, frame.high - frameWidth);
    }
  }
}

TEST(Cutscene, ThePhantomLeadsIntoTheReverseLevel) {
  SceneSession session(atRoom(rmCutscene, 4, 10));
  walkUntil(session, [&] { return session.timesHeard(sndCrash) > 0; });
  // By the crash the view has narrowed to 256; at the start of other scenes it can be 1136 wide.
  EXPECT_EQ(session.game().stage.view.size.x, 256);
  EXPECT_EQ(session.stepsUntil(rmGame), 46);
  EXPECT_EQ(session.timesHeard(sndDoorRumble), 0);
  EXPECT_FALSE(isSoundPlaying(session.game(), sndDoor));
  // The level's own room may already have renamed it.
  const Game& game = session.game();
  EXPECT_TRUE(game.core == LVLREVERSE || (game.core == LVLCOLOR && game.level == NUMLEVELS));
}

TEST(Cutscene, TheSongFadesTowardTheDoorAndReturnsOnTheWayBack) {
  SceneSession session(atRoom(rmCutscene, 2, 11));
  // Lets the opening play out first, so that the steps below are spent on walking.
  session.step(untilTheDoorStands);
  session.touch(0, rightEdge);
  session.step(100);
  session.lift(0);
  session.step(20);
  // The song fades in proportion to the way walked: 250 of 788 units leaves a gain of about 0.68.
  EXPECT_DOUBLE_EQ(session.musicGain(), 1 - 250.0 / (852 - 64));
  session.touch(0, leftEdge);
  session.step(110);
  EXPECT_EQ(session.musicGain(), 1);
  // Walking back restores the full view as well as the full volume.
  EXPECT_EQ(session.game().stage.view.size.x, 1136);
}

TEST(Cutscene, TheRainEndsWithTheSong) {
  SceneSession session(atRoom(rmCutscene, 1, 11));
  const Rain& rain = session.room<objCutscene>().rain();
  session.step(untilTheDoorStands);
  const std::size_t falling = rain.size();
  EXPECT_GT(falling, 50);
  session.step(300);
  // While the song plays the number of drops holds steady.
  EXPECT_EQ(rain.size(), falling);
  // More than zero shows both that the song was still playing here and that it did end; running
  // out of steps would give -1.
  EXPECT_GT(session.stepsUntil([&] { return !isMusicPlaying(session.game()); }), 0);
  session.step(200);
  // With no new drops, 200 steps are enough for the last ones to fall.
  EXPECT_EQ(rain.size(), 0);
}

TEST(Cutscene, TheActionFlipsTheTonesAndEscapeLeavesOnRelease) {
  SceneSession session(atRoom(rmCutscene, 0, 11));
  session.step(untilTheDoorStands);
  session.press(Key::space);
  session.hold(Key::escape);
  // Holding the key must not leave the scene, however many of these steps pass.
  session.step(5);
  EXPECT_EQ(session.game().stage.background, session.game().palette.color2);
  EXPECT_EQ(session.roomId(), rmCutscene);
  session.release(Key::escape);
  session.step();
  EXPECT_EQ(session.roomId(), rmHome);
  // Going home early must also silence the door's sound.
  EXPECT_FALSE(session.headless().mixer.isPlaying(sndDoor));
}

}  // namespace
}  // namespace talven
