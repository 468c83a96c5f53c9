#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "autopilot/route.h"

namespace talven {

// Some seconds of the real game that are worth timing: the end of a route.
struct Scene {
  std::string name;
  StartingPoint start;
  std::uint64_t seed = 1;
  Route route;
  int frames = 0;  // how many of the route's last steps make the scene
  bool isPlay = false;
};

// Throws std::runtime_error when the game no longer leads to one of them.
std::vector<Scene> findScenes();

}  // namespace talven
