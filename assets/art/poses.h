#pragma once

#include <optional>

#include "art/person.h"

// The characters' animation: the pose for each frame of each kind of sprite.
namespace talven::art {

// Frames 0 to FRAMEPLAYERCHASESTOPEND; nothing while the figure is underground. A chasing figure
// runs with its arms out.
std::optional<Pose> playPose(int frame, bool chasing);

// Standing as in play, then a walk.
inline constexpr int cutsceneFrames = 31;
Pose cutscenePose(int frame);

inline constexpr int fallFrames = 12;
Pose fallPose(int frame);

}  // namespace talven::art
