#include "platform/render/mesher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ranges>

namespace talven::render {
namespace {

// Each row of cells costs quads, while narrow columns cost little and hug an edge more closely.
constexpr Vec2 cellPixels{8, 16};
// Up to this many cells, one quad is cheaper than the several that would follow a mark's edge.
constexpr int fewFigureCells = 32;
constexpr int fewStampCells = 200;

Shading edgeShading(const Mark& mark) {
  return std::holds_alternative<Stamp>(mark.shape) ? Shading::field : Shading::edge;
}

}  // namespace

const Mesh& Mesher::build(const Picture& picture) {
  resetGrid(picture);
  for (const Mark& mark : picture.marks() | std::views::reverse) lay(mark);
  layBackground(picture.background());

  mesh_.clearColor = commonestFill();
  mesh_.quads.clear();
  mesh_.batches.clear();
  for (const Patch& patch : fills_) {
    if (patch.mark->paint.color != mesh_.clearColor) mesh_.add(patch);
  }
  for (const Patch& patch : blends_ | std::views::reverse) mesh_.add(patch);
  return mesh_;
}

void Mesher::resetGrid(const Picture& picture) {
  screen_ = picture.screen();
  cell_ = {cellPixels.x, cellPixels.y * screen_.max.y / picture.pixels().y};
  columns_ = static_cast<int>(std::ceil(picture.pixels().x / cellPixels.x));
  rows_ = static_cast<int>(std::ceil(picture.pixels().y / cellPixels.y));
  hidden_.assign(static_cast<std::size_t>(columns_) * rows_, false);
  fills_.clear();
  blends_.clear();
}

Mesher::Cells Mesher::cellsUnder(const Bounds& bounds) const {
  return {.left = static_cast<int>(bounds.min.x / cell_.x),
          .top = static_cast<int>(bounds.min.y / cell_.y),
          .right = std::min(static_cast<int>(bounds.max.x / cell_.x) + 1, columns_),
          .bottom = std::min(static_cast<int>(bounds.max.y / cell_.y) + 1, rows_)};
}

// The first column from `left` whose cell is hidden (or shows, as asked), or else `right`.
int Mesher::findCell(bool hidden, int row, int left, int right) const {
  const std::uint8_t* line = hidden_.data() + row * columns_;
  const void* found = std::memchr(line + left, hidden, right - left);
  return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - line) : right;
}

bool Mesher::isAnyHidden(const Cells& cells) const {
  for (int row = cells.top; row < cells.bottom; ++row) {
    if (findCell(true, row, cells.left, cells.right) < cells.right) return true;
  }
  return false;
}

void Mesher::lay(const Mark& mark) {
  const Cells cells = cellsUnder(mark.bounds);
  const Shading edge = edgeShading(mark);
  const int count = (cells.right - cells.left) * (cells.bottom - cells.top);
  if (count <= (edge == Shading::field ? fewStampCells : fewFigureCells) && !isAnyHidden(cells)) {
    blends_.push_back({&mark, mark.bounds, edge});
  } else {
    const auto first = static_cast<std::ptrdiff_t>(blends_.size());
    for (int row = cells.top; row < cells.bottom; ++row) {
      layRow(mark, row, cells.left, cells.right);
    }
    // One mark's patches do not overlap, so they may be drawn in the order with the fewest batches.
    std::partition(blends_.begin() + first, blends_.end(),
                   [](const Patch& patch) { return patch.shading != Shading::wash; });
  }
}

double Mesher::depthAt(const Mark& mark, Vec2 point) const {
  const auto* stamp = std::get_if<Stamp>(&mark.shape);
  return stamp ? stamp->depthAt(point, texels_) : std::get<Figure>(mark.shape).depthAt(point);
}

void Mesher::layRow(const Mark& mark, int row, int left, int right) {
  while ((left = findCell(false, row, left, right)) < right) {
    const int end = findCell(true, row, left, right);
    layShowingCells(mark, row, left, end);
    left = end;
  }
}

void Mesher::layShowingCells(const Mark& mark, int row, int left, int right) {
  // From a cell's centre to its farthest pixel, and on over the width of a smoothed edge.
  const double reach = length(cell_) / 2 + 0.5;
  const Shading inside = mark.paint.alpha >= 1 ? Shading::opaque : Shading::wash;
  const Shading edge = edgeShading(mark);

  Shading run = Shading::none;
  int runStart = left;
  for (int column = left; column < right;) {
    const double depth = depthAt(mark, {(column + 0.5) * cell_.x, (row + 0.5) * cell_.y});
    const Shading here = depth >= reach ? inside : depth > -reach ? edge : Shading::none;
    if (here != run) {
      layRun(mark, run, row, runStart, column);
      run = here;
      runStart = column;
    }
    // No edge is nearer than the depth, so the cells up to there need no look of their own.
    const double alike = (std::abs(depth) - reach) / cell_.x;
    column += 1 + (alike > 0 ? static_cast<int>(std::min<double>(alike, columns_)) : 0);
  }
  layRun(mark, run, row, runStart, right);
}

void Mesher::layRun(const Mark& mark, Shading shading, int row, int left, int right) {
  if (shading == Shading::none) return;
  const Bounds area{{left * cell_.x, row * cell_.y}, {right * cell_.x, (row + 1) * cell_.y}};
  const Patch patch{&mark, area.within(mark.bounds), shading};
  if (shading != Shading::opaque) {
    blends_.push_back(patch);
    return;
  }
  fills_.push_back(patch);
  std::fill_n(hidden_.begin() + row * columns_ + left, right - left, true);
}

void Mesher::layBackground(Color color) {
  const Figure everything = Figure::ring({}, 0, std::numeric_limits<double>::infinity());
  background_ = {everything, color, screen_};
  for (int row = 0; row < rows_; ++row) layRow(background_, row, 0, columns_);
}

// The colour of most of the filled area, if any has more than half of it (a majority vote).
Color Mesher::commonestFill() const {
  Color leader = background_.paint.color;
  double lead = 0;
  for (const Patch& patch : fills_) {
    const double width = patch.area.size().x;
    lead += patch.mark->paint.color == leader ? width : -width;
    if (lead < 0) {
      leader = patch.mark->paint.color;
      lead = -lead;
    }
  }
  return leader;
}

}  // namespace talven::render
