/*
 * Steps through the opening and checks when it accepts a tap, how it slows down and where it
 * leads. The first test pins the exact steps of a default session. IntroOfMode then runs both
 * modes through three ways out: a new player to the game, a returning one to the home, and a key
 * press straight home.
 */
#include <gmock/gmock.h>

#include "platform/headless/checking_canvas.h"
#include "session/session.h"
#include "support/text_canvas.h"

namespace talven {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int longWait = 300;

// Finger down and up within a single step, so a tap advances the session by one.
void tap(Session& session) {
  session.touch(0, {500, 300});
  session.lift(0);
  session.step();
}

std::string textOn(const Session& session) {
  TextCanvas canvas;
  session.draw(canvas);
  return canvas.joined();
}

TEST(Intro, TakesTheFirstTapAfterItsPromptAndSlowsTenStepsLater) {
  Session session;
  const int waitBegins = 5 + 81;
  // The tap falls on step 85, one before the wait begins, and must be ignored. The one after the
  // prompt falls on step 87 and counts.
  session.step(waitBegins - 2);
  tap(session);
  session.step();
  EXPECT_EQ(textOn(session), "tap anywhereto begin");
  tap(session);
  session.step(9);
  EXPECT_EQ(session.game().stage.background, session.game().palette.color1);
  session.step();
  EXPECT_EQ(session.game().stage.background, session.game().palette.color2);
  EXPECT_THAT(session.headless().sounds, testing::ElementsAre(sndDoor, sndIntroHit));
  EXPECT_TRUE(session.until([&] { return session.game().gameSpeed == 0.0075; }, 100));
}

struct Mode {
  RoomId intro, play, home;
};

class IntroOfMode : public testing::TestWithParam<Mode> {};

TEST_P(IntroOfMode, ANewPlayerCannotSkipItAndGoesOnToTheTutorial) {
  // A core and level other than the first, so that the reset to the start of the tutorial can be
  // seen.
  Session session{StartingPoint{.room = GetParam().intro, .core = 2, .level = 3, .begun = false}};
  session.step(longWait);
  EXPECT_THAT(textOn(session), Not(HasSubstr("odrimel")));
  const Sound cry = session.game().cast.GENDER == 0 ? sndFallM : sndFallF;
  CheckingCanvas canvas;
  // Taps on every other step, yet the hit and the cry may each sound just once.
  for (int i = 0; i < longWait && session.roomId() == GetParam().intro; ++i) {
    session.draw(canvas);
    tap(session);
    session.step();
  }
  EXPECT_EQ(session.roomId(), GetParam().play);
  EXPECT_EQ(session.game().core, LVLCLASSIC);
  EXPECT_EQ(session.game().level, 0);
  EXPECT_EQ(session.game().gameSpeed, getDefaultGameSpeed());
  EXPECT_THAT(session.headless().sounds, Contains(sndIntroHit).Times(1));
  EXPECT_THAT(session.headless().sounds, Contains(cry).Times(1));
}

TEST_P(IntroOfMode, AReturningPlayerSeesTheTitleAndMaySkipOutOfSlowMotion) {
  Session session{atRoom(GetParam().intro)};
  session.step(longWait);
  EXPECT_THAT(textOn(session), HasSubstr("by odrimel"));
  tap(session);
  // The second tap has to come in slow motion, to show that leaving then restores the speed and
  // the background.
  ASSERT_TRUE(session.until([&] { return session.game().gameSpeed < 0.1; }, longWait));
  tap(session);
  EXPECT_EQ(session.roomId(), GetParam().home);
  EXPECT_EQ(session.game().gameSpeed, getDefaultGameSpeed());
  EXPECT_EQ(session.game().stage.background, session.game().palette.color1);
}

TEST_P(IntroOfMode, TheDeveloperKeyGoesHomeAndStopsTheAmbience) {
  Session session{atRoom(GetParam().intro)};
  session.step(5);
  // Makes sure that the sound is playing first, or its absence at the end would prove nothing.
  ASSERT_TRUE(session.headless().mixer.isPlaying(sndDoor));
  session.press(Key::r);
  session.step();
  EXPECT_EQ(session.roomId(), GetParam().home);
  EXPECT_FALSE(session.headless().mixer.isPlaying(sndDoor));
}

INSTANTIATE_TEST_SUITE_P(Both, IntroOfMode,
                         testing::Values(Mode{rmIntro, rmGame, rmHome},
                                         Mode{rmVorlIntro, rmVorlGame, rmVorlHome}),
                         [](const auto& info) { return std::string(nameOf(info.param.intro)); });

}  // namespace
}  // namespace talven
