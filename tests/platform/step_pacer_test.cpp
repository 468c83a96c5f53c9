/*
 * Checks how elapsed time becomes whole game steps, sixty to the second.
 */
#include "platform/step_pacer.h"

#include <gtest/gtest.h>

namespace talven {
namespace {

TEST(StepPacer, RunsSixtyStepsASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 75, 120, 144, 240, 1000}) {
    StepPacer pacer;
    int steps = pacer.advance(0);
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.advance(1.0 / hertz);
    // Ten seconds make 600 steps; the opening call accounts for one more.
    EXPECT_NEAR(steps, 601, 1) << hertz << " Hz";
  }
}

TEST(StepPacer, ADisplayNearSixtyHertzShowsOneStepInEveryFrame) {
  for (const double hertz : {59.94, 60.3}) {
    StepPacer pacer;
    pacer.advance(0);
    // Plain accumulation would drift about five steps at 59.94 Hz, so some frame would return 2.
    for (int frame = 0; frame < 5000; ++frame) ASSERT_EQ(pacer.advance(1 / hertz), 1) << hertz;
  }
}

TEST(StepPacer, WithoutVsyncOneSleepLeadsToEachStep) {
  StepPacer pacer;
  pacer.advance(0);
  for (int frame = 0; frame < 100; ++frame) {
    ASSERT_EQ(pacer.advance(0.003), 0);
    ASSERT_EQ(pacer.advance(pacer.secondsToNextStep()), 1);
  }
}

TEST(StepPacer, ForgetsAllButFourStepsOfAStall) {
  StepPacer pacer;
  // The rest of the 1800 steps is dropped, so the next frame is ordinary again.
  EXPECT_EQ(pacer.advance(30), 4);
  EXPECT_EQ(pacer.advance(1.0 / 60), 1);
}

}  // namespace
}  // namespace talven
