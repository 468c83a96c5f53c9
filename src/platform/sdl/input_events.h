#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/input.h"
#include "platform/letterbox.h"

union SDL_Event;

namespace talven {

// Turns SDL's keyboard, mouse, touch and gamepad events into what the game's steps see.
class InputEvents {
 public:
  // `windowPoints` is the window's size in the units of mouse events.
  void handle(const SDL_Event& event, const Letterbox& box, Vec2 windowPoints);
  Input nextStep() { return tracker_.nextStep(); }

 private:
  using Finger = std::pair<std::int64_t, std::int64_t>;  // the device's id and the finger's

  void handleMouse(const SDL_Event& event, const Letterbox& box, Vec2 windowPoints);
  void handleFinger(const SDL_Event& event, const Letterbox& box);
  void handlePadAxis(int axis, double value);
  void choosePad();
  void replacePad();
  void releaseAll();

  InputTracker tracker_;
  std::uint32_t mouseButtons_ = 0;  // a bit for each that is down
  std::array<std::optional<Finger>, pointerCount> fingers_{};
  std::shared_ptr<void> pad_;  // the one gamepad that is open, and so sends events
  std::int32_t padId_ = 0;
  Vec2 stick_;
};

}  // namespace talven
