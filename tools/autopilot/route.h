#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/input.h"

namespace talven {

class Session;

// A stretch of play in which no key changes.
struct Move {
  std::optional<Key> held;  // left or right
  bool action = false;      // space is pressed in its first step
  int steps = 0;
};

using Route = std::vector<Move>;

// Joins the move to the last one where no key changes between them.
void append(Route& route, const Move& move);

// Plays a route, and lets go of the keys.
void follow(Session& session, const Route& route, const std::function<void()>& afterStep = {});

}  // namespace talven
