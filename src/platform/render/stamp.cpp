#include "platform/render/stamp.h"

#include <algorithm>
#include <cmath>

#include "platform/texels.h"

namespace talven::render {

Stamp::Stamp(const AtlasQuad& quad, Vec2 corner, Vec2 across, Vec2 down)
    : quad_(&quad),
      corner_(corner),
      across_(across),
      down_(down),
      texelSize_{length(across), length(down)} {}

std::array<Vec2, 4> Stamp::corners() const {
  const Vec2 row = across_ * quad_->width;
  const Vec2 column = down_ * quad_->height;
  return {corner_, corner_ + row, corner_ + row + column, corner_ + column};
}

Vec2 Stamp::texelAt(Vec2 pixel) const {
  const Vec2 offset = pixel - corner_;
  return Vec2{cross(offset, down_), cross(across_, offset)} * (1 / cross(across_, down_));
}

double Stamp::pixelsPerTexel() const { return std::sqrt(texelSize_.x * texelSize_.y); }

double Stamp::depthAt(Vec2 pixel, const Texels& texels) const {
  // Some of the art's shapes only estimate their distances, and the nearest texel is not quite
  // here.
  constexpr double trust = 0.85;
  constexpr double slack = 1.5;

  const Vec2 texel = texelAt(pixel);
  const Vec2 onQuad{std::clamp(texel.x, 0.0, quad_->width - 0.5),
                    std::clamp(texel.y, 0.0, quad_->height - 0.5)};
  const double field = texels.at(*quad_, static_cast<int>(onQuad.x), static_cast<int>(onQuad.y));
  const double distance =
      length({std::max(std::abs(field) * trust - slack, 0.0), length(texel - onQuad)});
  return std::copysign(distance * std::min(texelSize_.x, texelSize_.y), field);
}

}  // namespace talven::render
