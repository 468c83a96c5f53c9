#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {

// The credits inside a home disc: a title page and the thanks, turned by walking along the rim.
class CreditPages {
 public:
  static constexpr int perPage = 5;
  static constexpr int numCreditPages = (std::tuple_size_v<ThanksList> + perPage - 1) / perPage + 1;

  // The title page lies at the angle `firstTheta`, and the others follow counter-clockwise.
  CreditPages(const Game& game, std::string_view title, double firstTheta);

  // Shows the page at the character's angle. True when that is another one than before.
  bool step(const Game& game, double theta);
  // Every page has been turned to.
  bool allVisited() const { return visited_.all(); }

  // The texts in `paint`, and a dot in the first colour on the rim wherever one page ends and the
  // next begins.
  void draw(const Game& game, Canvas& canvas, double discR, Font font, Paint paint) const;

 private:
  std::vector<std::string> pages_;
  double firstBorder_;
  int creditIndex_ = 0;
  double creditAlpha_ = 0;
  int creditFromIndex_ = 0;
  double creditFromAlpha_ = 1;
  std::bitset<numCreditPages> visited_;
};

}  // namespace talven
