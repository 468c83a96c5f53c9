#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/vec2.h"

namespace talven {

// The keys and gamepad buttons that the game can ask for.
enum class Key : std::uint8_t {
  // clang-format off
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  left, right, up, down, space, enter, escape, backspace,
  padFace1, padFace4, padStart, padSelect, padLeft, padRight, padUp, padDown,
  padL1, padR1, padL2, padR2,
  // clang-format on
};
inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::padR2) + 1;
inline constexpr std::size_t pointerCount = 5;

// A key or finger as one step sees it. A tap that begins and ends between two steps shows as
// pressed and held in the first of them, and as released in the next.
struct Switch {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

struct Pointer : Switch {
  Vec2 pixel;  // on the display; kept while the pointer is up
  Vec2 pos;    // the same place in the room, which the game works out before each step
};

// All devices as one step sees them.
struct Input {
  std::array<Switch, keyCount> keys{};
  std::array<Pointer, pointerCount> pointers{};
  Vec2 stick;  // -1 to 1, through the dead zone

  bool held(Key key) const { return keys[static_cast<std::size_t>(key)].held; }
  bool pressed(Key key) const { return keys[static_cast<std::size_t>(key)].pressed; }
  bool released(Key key) const { return keys[static_cast<std::size_t>(key)].released; }
};

// Collects device events, however they fall between steps, so that exactly one step sees each edge.
class InputTracker {
 public:
  static constexpr double deadZone = 0.2;

  void setKey(Key key, bool down);
  void setPointer(std::size_t index, bool down);
  void movePointer(std::size_t index, Vec2 pixel);
  void setStick(Vec2 tilt);
  void releaseAll();

  // What the next step sees.
  Input nextStep();

 private:
  struct Contact {
    bool down = false;      // by the latest event
    bool wentDown = false;  // since the last step
    bool seenHeld = false;  // by the last step

    void set(bool isDown);
    Switch nextStep();
  };

  std::array<Contact, keyCount> keys_{};
  std::array<Contact, pointerCount> pointers_{};
  std::array<Vec2, pointerCount> pixels_{};
  Vec2 stick_;
};

}  // namespace talven
