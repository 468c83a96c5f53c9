/*
 * Feeds SDL events to an InputEvents and checks the Input that each step then yields. The mouse,
 * finger, key and window events are built by hand and sent directly, while the gamepad test drives
 * a virtual device and pumps SDL's own queue. Positions pass through a letterbox, so the tests
 * also cover the way from window points to display pixels.
 */
#include "platform/sdl/input_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/gl_window.h"

namespace talven {
namespace {

// A 2:1 display in a square HiDPI window: the picture lies between 100 and 300 points down.
class InputEventsTest : public testing::Test {
 protected:
  void send(const SDL_Event& event) {
    // The window is 400 points a side and the picture fills its width, so one point is 2000 / 400
    // = 5 display pixels.
    input.handle(event, Letterbox({2000, 1000}, {800, 800}), {400, 400});
  }
  void mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    send({.button = {.type = type, .which = which, .button = button, .x = x, .y = y}});
  }
  void finger(Uint32 type, SDL_FingerID id) {
    send({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.25F, .y = 0.5F}});
  }
  // Gamepad changes reach the input through SDL's queue, so it has to be emptied before the step
  // is taken.
  Input pumpedStep() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) send(event);
    return input.nextStep();
  }

  // Declared before the input so that the input is destroyed first, while the subsystem is still
  // running.
  Subsystem gamepads{SDL_INIT_GAMECONTROLLER};
  InputEvents input;
};

TEST_F(InputEventsTest, TheMouseIsPointerZeroThroughTheLetterboxWhileAnyButtonIsDown) {
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 150);
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 150);
  // 150 points down is 50 below the picture's top, which gives (100 * 5, 50 * 5).
  EXPECT_EQ(input.nextStep().pointers[0].pixel, (Vec2{500, 250}));
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 10);
  const Pointer onTheBar = input.nextStep().pointers[0];
  EXPECT_TRUE(onTheBar.held);
  // 10 points down lies above the picture, at -450 pixels, and is clamped to its edge. The right
  // button still holds the pointer.
  EXPECT_EQ(onTheBar.pixel, (Vec2{1000, 0}));
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 200, 10);
  // SDL marks mouse events that it makes out of touches with this id. They must not press pointer
  // zero, as the finger reports itself.
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 10, SDL_TOUCH_MOUSEID);
  EXPECT_FALSE(input.nextStep().pointers[0].held);
}

TEST_F(InputEventsTest, FingersKeepTheirPointersAndASixthIsIgnored) {
  // Fingers 10 to 14 take pointers 0 to 4, which leaves none for 15.
  for (SDL_FingerID id = 10; id < 16; ++id) finger(SDL_FINGERDOWN, id);
  EXPECT_EQ(input.nextStep().pointers[4].pixel, (Vec2{500, 500}));
  finger(SDL_FINGERUP, 11);
  // Moving the ignored finger must not claim the pointer that 11 has just freed; a new finger gets
  // it below.
  finger(SDL_FINGERMOTION, 15);
  const Input lifted = input.nextStep();
  for (std::size_t i = 0; i < pointerCount; ++i) EXPECT_EQ(lifted.pointers[i].held, i != 1) << i;
  finger(SDL_FINGERDOWN, 16);
  EXPECT_TRUE(input.nextStep().pointers[1].pressed);
}

TEST_F(InputEventsTest, LosingFocusReleasesEverything) {
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_d}}});
  finger(SDL_FINGERDOWN, 1);
  EXPECT_TRUE(input.nextStep().held(Key::d));
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  const Input after = input.nextStep();
  EXPECT_FALSE(after.held(Key::d) || after.pointers[0].held);
  // Finger 1 was never lifted, so pointer 0 is free again only if the loss of focus also dropped
  // its claim.
  finger(SDL_FINGERDOWN, 2);
  EXPECT_TRUE(input.nextStep().pointers[0].pressed);
}

TEST_F(InputEventsTest, AGamepadCanComeAndGo) {
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real gamepad would be chosen first";
  for (int round = 0; round < 2; ++round) {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    pumpedStep();
    // SDL finds a joystick by this id only once it is opened, so a result also proves that the
    // step above opened the pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    const Input used = pumpedStep();
    EXPECT_TRUE(used.pressed(Key::padFace1) && used.pressed(Key::padR2));
    EXPECT_EQ(used.stick.x, -1);

    SDL_JoystickDetachVirtual(index);
    const Input gone = pumpedStep();
    EXPECT_FALSE(gone.held(Key::padFace1) || gone.held(Key::padR2));
    EXPECT_EQ(gone.stick, Vec2{});
  }
}

}  // namespace
}  // namespace talven
