/*
 * Grows a nest of touching circles until even the smallest is larger than the screen. `grow`
 * enlarges the one size that scales them all and narrows the range of indices that `draw` has to
 * visit.
 */
#include "screens/ending/nested_circles.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {

double NestedCircles::radius(int i) const {
  // The tenth power crowds the small circles together: halfway up the indices the radius is only
  // about 0.0015 of the maximum, against 0.0005 at index 0.
  return recCircSizeMax_ * (0.0005 + 0.9995 * std::pow(static_cast<double>(i) / numRecCirc, 10));
}

bool NestedCircles::grow(const Game& game) {
  const double smallest = radius(0);
  if (smallest > 5) {
    recCircThetaSpeed_ += pi / 4800;
    recCircTheta_ += recCircThetaSpeed_ * game.gameSpeed;
  }
  recCircSizeMax_ += incSpeed_;
  incSpeed_ *= 1.015;

  // Goes from the largest inward, dropping circles far beyond the screen and stopping at the first
  // one too small to see.
  for (int i = recCircStart_; i >= 0; --i) {
    if (radius(i) > 15 * game.screen.HYPOTSIZE) --recCircStart_;
    if (radius(i) < 0.5) {
      recCircEnd_ = i;
      break;
    }
  }
  return smallest > game.screen.HYPOTSIZE + 50;
}

void NestedCircles::draw(const Game& game, Canvas& canvas) const {
  const Vec2 centre = game.screen.centre();
  // Larger circles come first, so that the smaller ones stay visible on top.
  for (int i = recCircStart_; i >= recCircEnd_; --i) {
    const double r = radius(i);
    // Each of the pair touches the smallest circle, on opposite sides.
    const double shift = r - radius(0);
    const Color color = game.palette.getColor(i % 2 == 1 || i == recCircEnd_);
    canvas.disc(i == numRecCirc - 1 ? centre : polar(centre, -shift, recCircTheta_), r, color);
    canvas.disc(polar(centre, shift, recCircTheta_), r, color);
  }
}

}  // namespace talven
