#pragma once

#include <array>

#include "platform/atlas.h"
#include "platform/render/figure.h"

namespace talven {
class Texels;
}

namespace talven::render {

// A quad of the atlas, placed in pixels.
class Stamp {
 public:
  // `across` and `down` are one texel along a row and along a column, at right angles.
  Stamp(const AtlasQuad& quad, Vec2 corner, Vec2 across, Vec2 down);

  const AtlasQuad& quad() const { return *quad_; }
  std::array<Vec2, 4> corners() const;
  Vec2 texelAt(Vec2 pixel) const {
    return {dot(pixel - corner_, perColumn_), dot(pixel - corner_, perRow_)};
  }
  double pixelsPerTexel() const { return pixelsPerTexel_; }
  // Whether all of `area` lies on the quad.
  bool holds(const Bounds& area) const;

  // Positive in the ink, and never farther from 0 than the ink's edge is.
  double depthAt(Vec2 pixel, const Texels& texels) const;

 private:
  const AtlasQuad* quad_;
  Vec2 corner_;
  Vec2 across_;
  Vec2 down_;
  Vec2 perColumn_;  // how a texel's column and row grow with the pixel
  Vec2 perRow_;
  double pixelsPerTexel_;
  double shorterSide_;  // of a texel, in pixels
};

}  // namespace talven::render
