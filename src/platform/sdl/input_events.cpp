/*
 * Sorts SDL events by kind and records them on one tracker as keys, pointers and a stick, from
 * which nextStep takes its input. Mouse and touch share the pointers: the mouse uses pointer 0,
 * and a finger the one whose slot in fingers_ it holds, so they have to give way to each other
 * there. One gamepad is open at a time, and losing it or the window's focus lets go of what was
 * held.
 */
#include "platform/sdl/input_events.h"

#include <SDL.h>

#include <algorithm>

namespace talven {
namespace {

// The first raw trigger value to count is 16384, since 16384 / 32767 is just over 0.5 and 16383 /
// 32767 just under.
constexpr double triggerThreshold = 0.5;

Key letter(int index) { return static_cast<Key>(static_cast<int>(Key::a) + index); }

std::optional<Key> keyOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return letter(key.sym - SDLK_a);
  // A layout without Latin letters has them where an English one does.
  if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return letter(key.scancode - SDL_SCANCODE_A);
  }
  switch (key.sym) {
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_SPACE: return Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_BACKSPACE: return Key::backspace;
    default: return std::nullopt;
  }
}

std::optional<Key> keyOfPadButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::padFace1;
    case SDL_CONTROLLER_BUTTON_Y: return Key::padFace4;
    case SDL_CONTROLLER_BUTTON_START: return Key::padStart;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::padSelect;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::padLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::padRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::padUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::padDown;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::padL1;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::padR1;
    default: return std::nullopt;
  }
}

}  // namespace

void InputEvents::handle(const SDL_Event& event, const Letterbox& box, Vec2 windowPoints) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = keyOf(event.key.keysym)) {
        tracker_.setKey(*key, event.type == SDL_KEYDOWN);
      }
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouse(event, box, windowPoints); break;
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: handleFinger(event, box); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto key = keyOfPadButton(event.cbutton.button)) {
        tracker_.setKey(*key, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      handlePadAxis(event.caxis.axis, event.caxis.value / double{SDL_JOYSTICK_AXIS_MAX});
      break;
    case SDL_CONTROLLERDEVICEADDED: choosePad(); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A removal names the instance, which is what padId_ holds, so losing a pad that was not
      // open changes nothing.
      if (event.cdevice.which == padId_) replacePad();
      break;
    case SDL_WINDOWEVENT:
      // A key let go while another window has the focus sends no event here, and would stay down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
      break;
    default: break;
  }
}

void InputEvents::handleMouse(const SDL_Event& event, const Letterbox& box, Vec2 windowPoints) {
  const bool isMotion = event.type == SDL_MOUSEMOTION;
  // SDL also reports touches as mouse events, and handleFinger gets the real ones.
  if ((isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
  if (fingers_[0]) return;

  const int x = isMotion ? event.motion.x : event.button.x;
  const int y = isMotion ? event.motion.y : event.button.y;
  tracker_.movePointer(0, box.toDisplay({x / windowPoints.x, y / windowPoints.y}));
  if (isMotion) return;
  const std::uint32_t bit = 1U << (event.button.button % 32);
  mouseButtons_ = event.type == SDL_MOUSEBUTTONDOWN ? mouseButtons_ | bit : mouseButtons_ & ~bit;
  // The pointer is up only once the last button is: with left (bit 2) and right (bit 8) down,
  // letting go of left leaves 8.
  tracker_.setPointer(0, mouseButtons_ != 0);
}

void InputEvents::handleFinger(const SDL_Event& event, const Letterbox& box) {
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  const std::optional<Finger> finger = Finger{event.tfinger.touchId, event.tfinger.fingerId};
  auto slot = std::ranges::find(fingers_, finger);
  // Only a touch that begins may take a slot, and while a mouse button is down it cannot be slot
  // 0, whose pointer the mouse is holding.
  if (slot == fingers_.end() && event.type == SDL_FINGERDOWN) {
    const auto firstFree = fingers_.begin() + (mouseButtons_ != 0 ? 1 : 0);
    slot = std::find(firstFree, fingers_.end(), std::nullopt);
  }
  // This drops a finger too many, and one that releaseAll has forgotten but that still moves.
  if (slot == fingers_.end()) return;

  const auto index = static_cast<std::size_t>(slot - fingers_.begin());
  *slot = event.type == SDL_FINGERUP ? std::nullopt : finger;
  tracker_.movePointer(index, box.toDisplay({event.tfinger.x, event.tfinger.y}));
  tracker_.setPointer(index, slot->has_value());
}

void InputEvents::handlePadAxis(int axis, double value) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick_.x = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: stick_.y = value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      tracker_.setKey(Key::padL2, value > triggerThreshold);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      tracker_.setKey(Key::padR2, value > triggerThreshold);
      break;
    default: break;
  }
  // An event brings one axis, so stick_ remembers the other.
  tracker_.setStick(stick_);
}

// Does nothing while a pad is open. Otherwise it takes the first joystick that SDL can open as a
// gamepad.
void InputEvents::choosePad() {
  for (int index = 0; !pad_ && index < SDL_NumJoysticks(); ++index) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
      pad_ = std::shared_ptr<SDL_GameController>(pad, SDL_GameControllerClose);
      padId_ = SDL_JoystickGetDeviceInstanceID(index);
    }
  }
}

// A lost pad sends no releases, so its keys and stick are let go here. pad_ must be empty before
// choosePad, which would otherwise keep it.
void InputEvents::replacePad() {
  // Relies on the gamepad's keys being the last in Key.
  for (auto key = static_cast<std::size_t>(Key::padFace1); key < keyCount; ++key) {
    tracker_.setKey(static_cast<Key>(key), false);
  }
  stick_ = {};
  tracker_.setStick(stick_);
  pad_.reset();
  choosePad();
}

void InputEvents::releaseAll() {
  tracker_.releaseAll();
  mouseButtons_ = 0;
  fingers_ = {};
  stick_ = {};
}

}  // namespace talven
