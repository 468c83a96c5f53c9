#pragma once

#include "art/shape.h"

// The parts that the bosses' faces are made of. Each lies around the origin; an eye is the one on
// the right of the picture, so that `paired` completes the face.
namespace talven::art {

struct Eye {
  Vec2 radii;
  double lid = 0;      // 0 wide open, 1 shut
  double slant = 0;    // of the lid, in degrees: positive is sad, negative angry
  double pupil = 0.5;  // as a share of the eye's width
  Vec2 gaze;           // -1 to 1 on each axis
};

Shape openEye(const Eye& eye);
// Both eyes, looking the same way.
Shape openEyes(Vec2 at, const Eye& eye);
// A curved line; a positive `sag` hangs down in the middle.
Shape bow(double halfWidth, double sag, double radius);
// Screwed shut.
Shape wincingEye(double size, double radius);
Shape crossedEye(double size, double radius);
Shape spiralEye(double size, double turn, double radius);
// Hanging from its tip at the origin.
Shape teardrop(double radius);
// A mouth pulled down at the corners.
Shape wail(double halfWidth, double halfHeight, double droop);
Shape wavyLine(double halfWidth, double height, double waves, double phase, double radius);

}  // namespace talven::art
