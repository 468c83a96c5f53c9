#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/picture.h"
#include "platform/texels.h"

namespace talven::render {

// What a batch of triangles is drawn with, from the cheapest.
enum class Shading : std::uint8_t {
  none,
  opaque,  // one colour, not blended
  wash,    // one colour, blended
  edge,    // by the ramps of a figure
  field,   // by a distance field of the atlas
};

struct Vertex {
  std::array<float, 2> position{};  // in the picture's screen
  std::array<std::uint8_t, 4> color{};
  std::array<float, 2> local{};  // edge: from the anchor; field: on the page, 0 to 1
  std::array<float, 4> ramps{};  // edge: each ramp without its bend
  // Edge: the bends of ramps 0 and 1, is pinched, is reflex.
  // Field: the coverage per texel of distance, and the page.
  std::array<float, 4> form{};
};

struct Batch {
  Shading shading = Shading::opaque;
  std::size_t indexCount = 0;
};

// Triangles to draw, batch after batch, over a cleared screen.
struct Mesh {
  Color clearColor;  // stands in for the fills of its colour, as clearing is far cheaper
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
};

// Turns a picture into triangles that touch few pixels twice. The game piles up screen-sized
// discs and sprites, which a software GL cannot afford to fill one over another. So the marks are
// laid on a grid from front to back: a cell that lies wholly inside an opaque mark is filled once
// and hides everything behind it, and only the cells that an edge crosses are shaded and blended.
class Mesher {
 public:
  explicit Mesher(const Texels& texels) : texels_(texels) {}

  // Valid until the next call.
  const Mesh& build(const Picture& picture);

 private:
  // The part of a mark that lies in a rectangle of the screen.
  struct Patch {
    const Mark* mark = nullptr;
    Bounds area;
    Shading shading = Shading::opaque;
  };
  // Columns and rows, the ends not included.
  struct Cells {
    int left = 0, top = 0, right = 0, bottom = 0;
  };

  void resetGrid(const Picture& picture);
  Cells cellsUnder(const Bounds& bounds) const;
  int findCell(bool hidden, int row, int left, int right) const;
  bool isAnyHidden(const Cells& cells) const;
  void lay(const Mark& mark);
  double depthAt(const Mark& mark, Vec2 point) const;
  void layRow(const Mark& mark, int row, int left, int right);
  void layShowingCells(const Mark& mark, int row, int left, int right);
  void layRun(const Mark& mark, Shading shading, int row, int left, int right);
  void layBackground(Color color);

  Color commonestFill() const;
  void emit(const Patch& patch);
  void addFan(std::size_t corners, Shading shading);

  const Texels& texels_;
  Bounds screen_;
  Mark background_;
  Vec2 cell_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> hidden_;  // by cell, in rows
  std::vector<Patch> fills_;          // opaque; no two overlap
  std::vector<Patch> blends_;         // over the fills, from front to back
  Mesh mesh_;
};

}  // namespace talven::render
