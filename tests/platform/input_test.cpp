/*
 * Feeds raw key, pointer and stick events to an InputTracker and checks what each following step
 * sees, then checks how a View turns window pixels into room positions. Events gather between
 * calls to nextStep, and each call hands out the state along with the edges not yet seen.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/view.h"

namespace talven {
namespace {

TEST(InputTracker, ExactlyOneStepSeesEachEdge) {
  InputTracker tracker;
  tracker.setKey(Key::space, true);
  EXPECT_TRUE(tracker.nextStep().pressed(Key::space));
  tracker.setKey(Key::space, true);  // key repeat
  const Input second = tracker.nextStep();
  EXPECT_TRUE(second.held(Key::space));
  EXPECT_FALSE(second.pressed(Key::space));
}

TEST(InputTracker, ATapBetweenTwoStepsIsPressedAndThenReleased) {
  InputTracker tracker;
  tracker.movePointer(2, {30, 40});
  tracker.setPointer(2, true);
  // Both edges arrive before one step, so the release is held back until the next; otherwise the
  // tap would be lost.
  tracker.setPointer(2, false);

  const Pointer first = tracker.nextStep().pointers[2];
  EXPECT_TRUE(first.pressed && first.held && !first.released);
  const Pointer second = tracker.nextStep().pointers[2];
  EXPECT_TRUE(!second.pressed && !second.held && second.released);
  EXPECT_EQ(second.pixel, (Vec2{30, 40}));
  EXPECT_FALSE(tracker.nextStep().pointers[2].released);
}

TEST(InputTracker, ReleaseAllLetsGoOfKeysAndTheStick) {
  InputTracker tracker;
  tracker.setKey(Key::left, true);
  // The small y value is dropped to 0 while x passes unscaled, so the dead zone works on each axis
  // separately.
  tracker.setStick({0.5, 0.19});
  EXPECT_EQ(tracker.nextStep().stick, (Vec2{0.5, 0}));
  tracker.releaseAll();
  const Input input = tracker.nextStep();
  EXPECT_FALSE(input.held(Key::left));
  EXPECT_EQ(input.stick, Vec2{});
}

TEST(View, MapsPixelsThroughPositionSizeAndAngle) {
  View view{.pos = {100, 50}, .size = {200, 100}};
  // The right edge of the window maps to 100 + 200 and its top to 50.
  EXPECT_EQ(view.toRoom({400, 0}, {400, 200}), (Vec2{300, 50}));
  // Turned a quarter clockwise, what lies above the centre shows to the right of it.
  view.angle = 90;
  // The pixel is a quarter of the window right of centre, 50 room units. Turned back, that lies 50
  // above the room centre (200, 100).
  const Vec2 right = view.toRoom({300, 100}, {400, 200});
  EXPECT_NEAR(right.x, 200, 1e-9);
  EXPECT_NEAR(right.y, 50, 1e-9);
}

}  // namespace
}  // namespace talven
