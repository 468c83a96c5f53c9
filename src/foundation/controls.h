#pragma once

#include "platform/input.h"

// What the keys, the gamepad and the pointers mean.

namespace talven {

struct Game;

// Dig, jump or confirm.
bool checkActionPressed(const Game& game);
bool checkActionDown(const Game& game);

// Back.
bool checkEscPressed(const Input& input);
// Restart.
bool checkRPressed(const Input& input);

// 0 to 1: full for a key or button, else the stick's tilt.
double checkLeft(const Input& input);
double checkRight(const Input& input);

// The d-pad does not count for these.
bool checkUp(const Input& input);
bool checkDown(const Input& input);

bool checkMousePressed(const Input& input);
// The lowest-numbered pointer that is held, or null.
const Pointer* checkMouseDown(const Input& input);

}  // namespace talven
