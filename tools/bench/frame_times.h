#pragma once

#include <vector>

#include "bench/scenes.h"

namespace talven {

// In seconds, each list from the shortest.
struct FrameTimes {
  std::vector<double> scene;  // step, draw, render and present
  std::vector<double> clear;  // the same window only cleared and presented, just before
};

// Plays a scene in a window of its own, with no vsync. SDL's video must be running.
FrameTimes timeFrames(const Scene& scene, Vec2 pixels);

}  // namespace talven
