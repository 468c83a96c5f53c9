#include "art/baked_art.h"

#include <algorithm>

namespace talven::art {

BakedArt::BakedArt(const std::filesystem::path& dataDir)
    : atlas_(Atlas::load(dataDir)), texels_(atlas_) {}

Shape BakedArt::shapeOf(const AtlasQuad& quad) const {
  const Vec2 corner{quad.left, quad.top};
  const Vec2 size{static_cast<double>(quad.width), static_cast<double>(quad.height)};
  const double detail = quad.texelsPerUnit;
  return {{corner, corner + size / detail}, [=, this](Vec2 p) {
            const Vec2 wanted = (p - corner) * detail - Vec2{0.5, 0.5};
            const Vec2 at{std::clamp(wanted.x, 0.0, size.x - 1.001),
                          std::clamp(wanted.y, 0.0, size.y - 1.001)};
            const int x = static_cast<int>(at.x);
            const int y = static_cast<int>(at.y);
            const auto across = [&](int row) {
              return mix(texels_.at(quad, x, row), texels_.at(quad, x + 1, row), at.x - x);
            };
            const double depth = mix(across(y), across(y + 1), at.y - y);
            return (length(wanted - at) - depth) / detail;
          }};
}

Shape BakedArt::shapeOf(Sprite sprite, int frame) const {
  Shape shape;
  for (const AtlasQuad& quad : atlas_.layers(sprite, frame)) shape |= shapeOf(quad);
  return shape;
}

}  // namespace talven::art
