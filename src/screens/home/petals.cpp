/*
 * Opens a flower from the screen's centre while the view narrows. step() keeps the newest row
 * closed in the middle and moves the rows before it; isOver() waits for the fifth of six rows, the
 * last that moves.
 */
#include "screens/home/petals.h"

#include <span>

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr std::size_t maxRows = 6;
constexpr int petalCount = 5;  // not four: turning, they would flash a hooked cross
constexpr double petalSize = twoPi / petalCount;
constexpr double rowSpacing = 32;
constexpr double closeInSpeed = 40;

}  // namespace

void Petals::step(Game& game) {
  frameView(game, game.screen.centre(), game.stage.view.size.x - closeInSpeed * game.gameSpeed);

  const std::span opening = std::span(rows_).first(rows_.size() - 1);
  for (Row& row : opening) {
    if (row.dist > game.screen.rw / 2) continue;
    row.dist = (row.dist + 24 * game.gameSpeed) * (1 + 0.1 * game.gameSpeed);
    row.theta += pi / 24 * game.gameSpeed;
  }
  // The row is added last because emplace_back() may move the storage that the span points into.
  if (rows_.size() < maxRows && opening.back().dist > rowSpacing) rows_.emplace_back();
}

bool Petals::isOver(const Game& game) const {
  return rows_.size() == maxRows && rows_[maxRows - 2].dist > game.screen.rw / 2;
}

void Petals::draw(const Game& game, Canvas& canvas, double discR, Color even, Color odd) const {
  // The newest row is painted first, so older ones cover it until they move outward.
  for (std::size_t i = rows_.size(); i-- > 0;) {
    const Row& row = rows_[i];
    for (int petal = 0; petal < petalCount; ++petal) {
      const double theta = petal * petalSize + row.theta;
      canvas.slice(polar(game.screen.centre(), row.dist, theta), discR - row.dist / 2,
                   theta - petalSize / 2, petalSize, i % 2 == 0 ? even : odd);
    }
  }
}

}  // namespace talven
