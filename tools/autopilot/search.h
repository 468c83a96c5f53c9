#pragma once

#include <optional>

#include "autopilot/outlook.h"
#include "autopilot/route.h"

namespace talven {

class App;

// Looks ahead on silent copies of a game in play for a way to win it without a death, preferring
// one that is quick and changes few keys. The same game always gives the same route.
std::optional<Route> findRoute(const App& app, const Judge& judge);

}  // namespace talven
