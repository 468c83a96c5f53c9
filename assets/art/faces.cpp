/*
 * Builds the parts of a face as shapes round the origin, for a caller to move into place and
 * combine. An eye is an oval with the pupil and the lid taken out of it. Bows, spirals and wavy
 * lines share one helper, which samples a path and strokes the points.
 */
#include "art/faces.h"

namespace talven::art {
namespace {

// A stroke along a path whose parameter runs from 0 to 1.
Shape trace(const std::function<Vec2(double)>& path, double radius) {
  // The loop takes in both ends, so 48 pieces make 49 points. The spiral's 700 degrees come to
  // about 15 a piece.
  constexpr int pieces = 48;
  std::vector<Vec2> points;
  for (int i = 0; i <= pieces; ++i) points.push_back(path(static_cast<double>(i) / pieces));
  return stroke(points, radius);
}

}  // namespace

Shape openEye(const Eye& eye) {
  const auto [width, height] = eye.radii;
  const double pupil = width * eye.pupil;
  // The pupil uses 0.8 of the room beside it: with a width of 10 and a pupil of 0.5, a sideways
  // gaze of 1 moves it 4 of the 5 spare units.
  const Vec2 centre{eye.gaze.x * (width - pupil) * 0.8, eye.gaze.y * (height - pupil) * 0.8};
  const Shape glint = disc(centre + Vec2{-0.35, -0.35} * pupil, eye.pupil > 0.4 ? pupil * 0.3 : 0);
  // The lower edge lies at height * (2 * lid - 1): the eye's top at 0, its middle at 0.5, its
  // bottom at 1.
  const Shape lid = roundedBox({0, height * (2 * eye.lid - 3)}, {width * 5, height * 4}, 0);
  const Shape white = oval({}, eye.radii) - (disc(centre, pupil) - glint);
  return eye.lid > 0 ? carve(white, lid.turned(eye.slant), width * 0.12) : white;
}

Shape openEyes(Vec2 at, const Eye& eye) {
  Eye other = eye;
  other.slant = -eye.slant;
  return openEye(eye).moved(at) | openEye(other).moved({-at.x, at.y});
}

Shape bow(double halfWidth, double sag, double radius) {
  return trace(
      [=](double t) {
        return bezier({-halfWidth, -sag / 2}, {0, sag * 1.5}, {halfWidth, -sag / 2}, t);
      },
      radius);
}

Shape wincingEye(double size, double radius) {
  return stroke({{size * 0.8, -size * 0.75}, {-size, 0}, {size * 0.8, size * 0.6}}, radius);
}

Shape crossedEye(double size, double radius) {
  return capsule({-size, -size}, {size, size}, radius).paired();
}

Shape spiralEye(double size, double turn, double radius) {
  return trace([=](double t) { return polar(size * mix(0.08, 1.0, t), turn + 700 * t); }, radius);
}

Shape teardrop(double radius) { return taper({}, radius * 0.15, {0, radius * 2.1}, radius); }

Shape wail(double halfWidth, double halfHeight, double droop) {
  const Shape mouth = oval({0, halfHeight * 0.5}, {halfWidth, halfHeight * 1.5});
  // Makes the lip's edge fall by about `droop` at the corners: 10 and 2 give a radius of 25.
  // `droop` must not be zero.
  const double lipRadius = halfWidth * halfWidth / (2 * droop);
  return carve(mouth, disc({0, halfHeight - droop + lipRadius}, lipRadius), halfHeight * 0.7);
}

Shape wavyLine(double halfWidth, double height, double waves, double phase, double radius) {
  return trace(
      [=](double t) {
        return Vec2{mix(-halfWidth, halfWidth, t), height * wave(waves * t + phase)};
      },
      radius);
}

}  // namespace talven::art
