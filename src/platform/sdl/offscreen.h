#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace talven {

class Atlas;
class Canvas;

// The game's renderer with no display: for screenshots, tests and benchmarks.
class Offscreen {
 public:
  // Throws std::runtime_error when there is no OpenGL ES 3 or the atlas's texels are missing.
  Offscreen(const Atlas& atlas, int width, int height);
  ~Offscreen();

  Canvas& canvas();
  // Renders what is on the canvas and waits until that is done.
  void finish();
  // What is on the canvas: three bytes to a pixel, in rows from the top.
  std::vector<std::uint8_t> readRgb();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace talven
