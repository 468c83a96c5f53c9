/*
 * Joins moves into routes and plays them on a session, letting go of the held key after each move
 * so that none stays down when the route ends.
 */
#include "autopilot/route.h"

#include "session/session.h"

namespace talven {

void append(Route& route, const Move& move) {
  // Only a press in the new move prevents joining: a left move of 6 steps with a press, then a
  // plain left one of 6, become one of 12 that still begins with the press.
  if (!route.empty() && route.back().held == move.held && !move.action) {
    route.back().steps += move.steps;
  } else {
    route.push_back(move);
  }
}

void follow(Session& session, const Route& route, const std::function<void()>& afterStep) {
  for (const Move& move : route) {
    if (move.held) session.hold(*move.held);
    if (move.action) session.press(Key::space);
    for (int i = 0; i < move.steps; ++i) {
      session.step();
      if (afterStep) afterStep();
    }
    if (move.held) session.release(*move.held);
  }
}

}  // namespace talven
