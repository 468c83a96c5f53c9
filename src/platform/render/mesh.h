#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/picture.h"

namespace talven::render {

// What a batch of quads is drawn with, from the cheapest.
enum class Shading : std::uint8_t {
  none,
  opaque,  // one colour, not blended
  wash,    // one colour, blended
  edge,    // by the ramps of a figure
  field,   // by a distance field of the atlas
};

// The part of a mark that lies in a rectangle of the screen.
struct Patch {
  const Mark* mark = nullptr;
  Bounds area;
  Shading shading = Shading::opaque;
};

struct Vertex {
  std::array<float, 2> position{};  // in the picture's screen
  std::array<std::uint8_t, 4> color{};
  std::array<float, 2> local{};  // edge: from the anchor; field: on the page, 0 to 1
  std::array<float, 4> ramps{};  // edge: each ramp without its bend
  // Edge: the bends of ramps 0 and 1, is pinched, is reflex.
  // Field: the coverage per texel of distance.
  std::array<float, 4> form{};
};

// Convex, with its corners in order.
using Quad = std::array<Vertex, 4>;

struct Batch {
  Shading shading = Shading::opaque;
  std::size_t page = 0;  // of the atlas, for a field
  std::size_t quadCount = 0;
};

// Quads to draw, batch after batch, over a cleared screen.
//
// A software GL fills an upright rectangle in about half the time of its two triangles, but only if
// every attribute at the fourth corner is exactly what the other three make it. So all quads are
// such rectangles, except those along the border of a sprite.
struct Mesh {
  Color clearColor;  // stands in for the fills of its colour, as clearing is far cheaper
  std::vector<Quad> quads;
  std::vector<Batch> batches;

  void add(const Patch& patch);
};

}  // namespace talven::render
