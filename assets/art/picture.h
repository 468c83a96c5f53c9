#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "art/shape.h"
#include "platform/color.h"

namespace talven::art {

// Pixels that shapes are painted on without a GPU. It starts out transparent.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  // One unit is one pixel.
  void paint(const Shape& shape, Color color);
  // As BMP or PNG, by the file's extension. Throws std::runtime_error when that fails.
  void save(const std::filesystem::path& file) const;

 private:
  struct Pixel {
    Color color;
    std::uint8_t alpha = 0;
  };

  int width_, height_;
  std::vector<Pixel> pixels_;
};

}  // namespace talven::art
