#pragma once

#include <array>
#include <utility>
#include <vector>

#include "art/shape.h"
#include "platform/color.h"
#include "platform/sprites.h"

namespace talven::art {

// Texels per unit: for play size, for frames that are seen large, and for those a zoom dives into.
inline constexpr double playDetail = 2;
inline constexpr double closeUpDetail = 3.5;
inline constexpr double zoomDetail = 8;

struct Layer {
  Shape shape;
  double detail = playDetail;
  Color color = white;
};

// Layers from back to front.
using Frame = std::vector<Layer>;

// Every frame of every sprite, as shapes that wait to be baked.
class Gallery {
 public:
  // Each call appends the sprite's next frame.
  void add(Sprite sprite, Frame frame) {
    frames_[static_cast<std::size_t>(sprite)].push_back(std::move(frame));
  }
  void add(Sprite sprite, const Shape& shape, double detail = playDetail) {
    add(sprite, Frame{{shape, detail}});
  }

  const std::vector<Frame>& frames(Sprite sprite) const {
    return frames_[static_cast<std::size_t>(sprite)];
  }

 private:
  std::array<std::vector<Frame>, spriteCount> frames_;
};

}  // namespace talven::art
