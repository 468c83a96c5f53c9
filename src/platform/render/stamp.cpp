/*
 * Places an atlas quad on the screen and converts pixels back to its texels, which also lets it
 * bound the distance from a pixel to the ink's edge.
 */
#include "platform/render/stamp.h"

#include <algorithm>
#include <cmath>

#include "platform/texels.h"

namespace talven::render {

// Dividing a step by its squared length inverts it: if a texel is 2 pixels wide, 6 pixels along
// the row make 3 texels. The stamp keeps a pointer to the quad, which must outlive it.
Stamp::Stamp(const AtlasQuad& quad, Vec2 corner, Vec2 across, Vec2 down)
    : quad_(&quad),
      corner_(corner),
      across_(across),
      down_(down),
      perColumn_(across / dot(across, across)),
      perRow_(down / dot(down, down)),
      pixelsPerTexel_(std::sqrt(length(across) * length(down))),
      shorterSide_(std::min(length(across), length(down))) {}

std::array<Vec2, 4> Stamp::corners() const {
  const Vec2 row = across_ * quad_->width;
  const Vec2 column = down_ * quad_->height;
  return {corner_, corner_ + row, corner_ + row + column, corner_ + column};
}

bool Stamp::holds(const Bounds& area) const {
  return std::ranges::all_of(area.corners(), [this](Vec2 corner) {
    const Vec2 texel = texelAt(corner);
    return texel.x >= 0 && texel.x <= quad_->width && texel.y >= 0 && texel.y <= quad_->height;
  });
}

double Stamp::depthAt(Vec2 pixel, const Texels& texels) const {
  // Some of the art's shapes only estimate their distances, and the nearest texel is not quite
  // here.
  constexpr double trust = 0.85;
  constexpr double slack = 1;

  const Vec2 texel = texelAt(pixel);
  // Stopping half a texel short keeps the index in range: a width of 8 gives at most 7.5, thus
  // column 7.
  const Vec2 onQuad{std::clamp(texel.x, 0.0, quad_->width - 0.5),
                    std::clamp(texel.y, 0.0, quad_->height - 0.5)};
  const double field = texels.at(*quad_, static_cast<int>(onQuad.x), static_cast<int>(onQuad.y));
  // A field of -10 counts as 7.5 texels, and one of 1 as none.
  double distance = std::max(std::abs(field) * trust - slack, 0.0);
  if (texel != onQuad) distance = length({distance, length(texel - onQuad)});
  return std::copysign(distance * shorterSide_, field);
}

}  // namespace talven::render
