/*
 * Paints shapes with soft edges over one another on a grid of pixels, and writes the grid to an
 * image file.
 */
#include "art/picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace talven::art {

void Picture::paint(const Shape& shape, Color color) {
  if (shape.empty()) return;
  const auto [min, max] = shape.bounds().grown(1);
  for (int y = std::max(static_cast<int>(min.y), 0); y < std::min<double>(max.y, height_); ++y) {
    for (int x = std::max(static_cast<int>(min.x), 0); x < std::min<double>(max.x, width_); ++x) {
      // Measured at the pixel's centre, and negative inside: -0.5 covers the pixel fully, 0 half
      // and 0.5 not at all.
      const double cover = std::min(0.5 - shape.distance({x + 0.5, y + 0.5}), 1.0);
      if (cover <= 0) continue;
      Pixel& pixel = pixels_[y * width_ + x];
      // Dividing by the new alpha gives an empty pixel the paint's pure colour, however thin the
      // cover.
      const double alpha = mix(pixel.alpha / 255.0, 1.0, cover);
      pixel = {blend(pixel.color, color, cover / alpha),
               static_cast<std::uint8_t>(alpha * 255 + 0.5)};
    }
  }
}

void Picture::save(const std::filesystem::path& file) const {
  // The pixels go out as raw bytes, so a Pixel must have no padding.
  constexpr int channels = sizeof(Pixel);
  const int written =
      file.extension() == ".bmp"
          ? stbi_write_bmp(file.c_str(), width_, height_, channels, pixels_.data())
          : stbi_write_png(file.c_str(), width_, height_, channels, pixels_.data(), 0);
  if (written == 0) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace talven::art
