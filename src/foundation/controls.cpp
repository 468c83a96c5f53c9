/*
 * Maps keys, gamepad and pointers onto the game's actions, reading the input without changing it.
 * Directions combine keys with the stick, and the action keys depend on the pause and the room.
 */
#include "foundation/controls.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/game.h"

namespace talven {
namespace {

constexpr double stickThreshold = 0.15;

bool anyHeld(const Input& input, std::initializer_list<Key> keys) {
  return std::ranges::any_of(keys, [&](Key key) { return input.held(key); });
}

bool anyPressed(const Input& input, std::initializer_list<Key> keys) {
  return std::ranges::any_of(keys, [&](Key key) { return input.pressed(key); });
}

// A key gives full strength whatever the stick does. A tilt of 0.15 or less counts as rest, and a
// larger one passes unscaled, so 0.5 stays 0.5.
double strength(bool digital, double tilt) {
  return digital ? 1 : tilt > stickThreshold ? tilt : 0;
}

}  // namespace

// In a pause the up and down keys don't act, which leaves them to checkUp() and checkDown().
bool checkActionPressed(const Game& game) {
  const Input& input = game.input;
  return anyPressed(input, {Key::space, Key::enter, Key::padFace1}) ||
         (!game.gamePaused && anyPressed(input, {Key::up, Key::down, Key::w, Key::s})) ||
         (game.stage.room == rmIntro && input.pressed(Key::padStart));
}

// Unlike a fresh press, a held enter doesn't count in a pause.
bool checkActionDown(const Game& game) {
  return anyHeld(game.input, {Key::space, Key::padFace1}) ||
         (!game.gamePaused &&
          anyHeld(game.input, {Key::up, Key::down, Key::enter, Key::w, Key::s}));
}

bool checkEscPressed(const Input& input) {
  return anyPressed(input, {Key::escape, Key::backspace, Key::padSelect});
}

bool checkRPressed(const Input& input) { return anyPressed(input, {Key::r, Key::padFace4}); }

// The sign is turned so that a tilt to the left is positive; a tilt to the right falls below the
// threshold and gives 0.
double checkLeft(const Input& input) {
  return strength(anyHeld(input, {Key::a, Key::left, Key::padL1, Key::padL2, Key::padLeft}),
                  -input.stick.x);
}

double checkRight(const Input& input) {
  return strength(anyHeld(input, {Key::d, Key::right, Key::padR1, Key::padR2, Key::padRight}),
                  input.stick.x);
}

bool checkUp(const Input& input) {
  return anyHeld(input, {Key::w, Key::up}) || input.stick.y < -stickThreshold;
}

bool checkDown(const Input& input) {
  return anyHeld(input, {Key::s, Key::down}) || input.stick.y > stickThreshold;
}

bool checkMousePressed(const Input& input) {
  return std::ranges::any_of(input.pointers, &Pointer::pressed);
}

// The first held pointer, or null if there is none. It points into `input`, so it must not outlive
// that list or a change to it.
const Pointer* checkMouseDown(const Input& input) {
  const auto held = std::ranges::find_if(input.pointers, &Pointer::held);
  return held == input.pointers.end() ? nullptr : &*held;
}

}  // namespace talven
