#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/texels.h"

namespace talven::render {

// Turns a picture into quads that touch few pixels twice. The game piles up screen-sized
// discs and sprites, which a software GL cannot afford to fill one over another. So the marks are
// laid on a grid from front to back: a cell that lies wholly inside an opaque mark is filled once
// and hides everything behind it, and only the cells that an edge crosses are shaded and blended.
class Mesher {
 public:
  explicit Mesher(const Texels& texels) : texels_(texels) {}

  // Valid until the next call.
  const Mesh& build(const Picture& picture);

 private:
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
