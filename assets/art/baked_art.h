#pragma once

#include <filesystem>

#include "art/shape.h"
#include "platform/atlas.h"
#include "platform/texels.h"

namespace talven::art {

// Reads a baked atlas back as shapes, filtered as a GPU would, for tools and tests to look at.
// The shapes refer to this object.
class BakedArt {
 public:
  explicit BakedArt(const std::filesystem::path& dataDir);

  const Atlas& atlas() const { return atlas_; }
  Shape shapeOf(const AtlasQuad& quad) const;
  // All the layers of a frame together.
  Shape shapeOf(Sprite sprite, int frame) const;

 private:
  Atlas atlas_;
  Texels texels_;
};

}  // namespace talven::art
