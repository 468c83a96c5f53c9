/*
 * Holds the credit texts and cross-fades between them as an angle moves round the disc. The rim is
 * divided evenly among the pages. step() both picks the page and advances the fade, so it has to
 * run in each step while the credits show.
 */
#include "screens/home/credit_pages.h"

#include <utility>

#include "foundation/drawing.h"

namespace talven {
namespace {

constexpr double pageSize = twoPi / CreditPages::numCreditPages;
constexpr std::string_view makers =
    "#a game by odrimel##music and sound design by#tamsel +ruvik dorne";

}  // namespace

// Half a page added to firstTheta centres the title page on that angle.
CreditPages::CreditPages(const Game& game, std::string_view title, double firstTheta)
    : pages_{std::string(title).append(makers)}, firstBorder_(firstTheta + pageSize / 2) {
  for (std::size_t i = 0; i < game.thanks.size(); ++i) {
    if (i % perPage == 0) pages_.emplace_back("special thanks##");
    pages_.back().append(game.thanks[i]).append("#");
  }
}

bool CreditPages::step(const Game& game, double theta) {
  // With four pages and theta a quarter turn below firstTheta the quotient is 1.5, hence page 1.
  // The remainder catches a quotient that rounds up to the page count.
  const int page = static_cast<int>(modAngle(firstBorder_ - theta) / pageSize) % numCreditPages;
  const bool turned = page != creditIndex_;
  if (turned) {
    creditFromIndex_ = std::exchange(creditIndex_, page);
    creditAlpha_ = 0;
    creditFromAlpha_ = 1;
    // Page 0 is current from the start, so it counts as visited only once it has been turned back
    // to.
    visited_.set(page);
  }
  creditFromAlpha_ = game.animateTo(creditFromAlpha_, 0, 2, 0.01);
  if (creditFromAlpha_ <= 0.1) creditAlpha_ = game.animateTo(creditAlpha_, 1, 2, 0.01);
  return turned;
}

void CreditPages::draw(const Game& game, Canvas& canvas, double discR, Font font,
                       Paint paint) const {
  const Vec2 centre = game.screen.centre();
  for (int i = 0; i < numCreditPages; ++i) {
    canvas.disc(polar(centre, discR - 15, firstBorder_ + i * pageSize), 5,
                {game.palette.color1, paint.alpha});
  }
  const auto drawPage = [&](int page, double alpha) {
    canvas.text(pages_[page], centre, centredText(font, {paint.color, paint.alpha * alpha}));
  };
  drawPage(creditFromIndex_, creditFromAlpha_);
  drawPage(creditIndex_, creditAlpha_);
}

}  // namespace talven
