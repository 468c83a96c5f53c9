/*
 * Turns device events into one snapshot per step. Setters update the contacts as events arrive;
 * `nextStep` reads them and clears their edges, so calling it twice for one step would lose
 * presses.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace talven {

void InputTracker::Contact::set(bool isDown) {
  // Must come before `down` changes. Repeated down events for a held key add no new press.
  wentDown = wentDown || (isDown && !down);
  down = isDown;
}

Switch InputTracker::Contact::nextStep() {
  const bool held = down || wentDown;
  // A held key let go and pressed again between two steps shows as both released and pressed.
  const Switch seen{.held = held, .pressed = wentDown, .released = seenHeld && (wentDown || !held)};
  wentDown = false;
  seenHeld = held;
  return seen;
}

void InputTracker::setKey(Key key, bool down) { keys_[static_cast<std::size_t>(key)].set(down); }

void InputTracker::setPointer(std::size_t index, bool down) { pointers_.at(index).set(down); }

void InputTracker::movePointer(std::size_t index, Vec2 pixel) { pixels_.at(index) = pixel; }

void InputTracker::setStick(Vec2 tilt) {
  // Each axis is cut separately and not rescaled: 0.1 becomes 0, while 0.5 stays 0.5.
  const auto axis = [](double v) { return std::abs(v) < deadZone ? 0 : std::clamp(v, -1.0, 1.0); };
  stick_ = {axis(tilt.x), axis(tilt.y)};
}

void InputTracker::releaseAll() {
  for (Contact& key : keys_) key.set(false);
  for (Contact& pointer : pointers_) pointer.set(false);
  stick_ = {};
}

Input InputTracker::nextStep() {
  Input input;
  for (std::size_t i = 0; i < keyCount; ++i) input.keys[i] = keys_[i].nextStep();
  for (std::size_t i = 0; i < pointerCount; ++i) {
    input.pointers[i] = {pointers_[i].nextStep(), pixels_[i], pixels_[i]};
  }
  input.stick = stick_;
  return input;
}

}  // namespace talven
