#include "art/baked_art.h"

#include <algorithm>
#include <fstream>

#include "art/half_float.h"

namespace talven::art {

BakedArt::BakedArt(const std::filesystem::path& dataDir)
    : atlas_(Atlas::load(dataDir)),
      texels_(atlas_.pageCount() * Atlas::pageSize * Atlas::pageSize) {
  std::ifstream(atlas_.texelFile(), std::ios::binary)
      .read(reinterpret_cast<char*>(texels_.data()), std::ssize(texels_) * sizeof texels_[0]);
}

Shape BakedArt::shapeOf(const AtlasQuad& quad) const {
  constexpr int row = Atlas::pageSize;
  const std::uint16_t* first = &texels_[(quad.page * row + quad.y) * row + quad.x];
  const Vec2 corner{quad.left, quad.top};
  const Vec2 size{static_cast<double>(quad.width), static_cast<double>(quad.height)};
  const double detail = quad.texelsPerUnit;
  return {{corner, corner + size / detail}, [=](Vec2 p) {
            const Vec2 wanted = (p - corner) * detail - Vec2{0.5, 0.5};
            const Vec2 at{std::clamp(wanted.x, 0.0, size.x - 1.001),
                          std::clamp(wanted.y, 0.0, size.y - 1.001)};
            const int x = static_cast<int>(at.x);
            const int y = static_cast<int>(at.y);
            const auto across = [&](const std::uint16_t* texel) {
              return mix(fromHalf(texel[0]), fromHalf(texel[1]), at.x - x);
            };
            const std::uint16_t* texel = first + y * row + x;
            const double depth = mix(across(texel), across(texel + row), at.y - y);
            return (length(wanted - at) - depth) / detail;
          }};
}

Shape BakedArt::shapeOf(Sprite sprite, int frame) const {
  Shape shape;
  for (const AtlasQuad& quad : atlas_.layers(sprite, frame)) shape |= shapeOf(quad);
  return shape;
}

}  // namespace talven::art
