// How a home looks, apart from its surroundings and its icons.

#include "foundation/drawing.h"
#include "screens/home/home.h"

namespace talven {
namespace {

constexpr double rimWidth = 20;
constexpr double creditsFrameWidth = 10;

}  // namespace

void Home::draw(const Game& game, Canvas& canvas) const {
  const Palette& palette = game.palette;
  drawBackground(game, canvas);
  canvas.disc(centre_, r_ + rimWidth, palette.*style_.outline);
  // With petals_ set, the sectors, title, planets and character are all left out.
  if (petals_) return petals_->draw(game, canvas, r_, palette.*style_.petalFace, palette.color1);

  canvas.disc(centre_, r_ - 1, palette.color2);
  for (int i = 0; i < std::ssize(sectors_.all); ++i) drawSector(game, canvas, i);
  drawCentreTitle(game, canvas);
  drawCredits(game, canvas);
  player_.overlay.drawControlUI(game, canvas, player_.counters);
  drawPlanets(game, canvas);
  drawHeader(game, canvas);
  // The dive ends in the eye, which must have the colour that the level begins with.
  player_.draw(game, canvas, ground(), zoomSpeed_ && checkLvlPartner(game.core));
}

void Home::drawSector(const Game& game, Canvas& canvas, int index) const {
  const Sector& sector = sectors_.all[index];
  if (sector.margin <= 0) return;
  const auto drawWedge = [&](Vec2 tip, Color color) {
    canvas.slice(tip, r_ + sector.margin / 2, sector.theta - sector.size / 2, sector.size, color);
  };
  // Both wedges have the same radius, but the second has its tip moved outward, which leaves the
  // first showing as an outline along the straight edges. At margin 20 the second tip is 5 out and
  // its arc reaches r_ + 15, still within the rim's 20.
  drawWedge(centre_, game.palette.*style_.outline);
  drawWedge(polar(centre_, sector.margin / 4, sector.theta), game.palette.color2);

  const double scale = r_ / defaultR;
  // A folding icon fades with its margin, to 0.5 at a margin of 10. Otherwise it is faint only
  // while the disc is smaller than defaultR.
  const double alpha =
      sector.folding ? sector.margin / Sector::defMenuMargin : std::min(scale, 1.0);
  drawSectorIcon(game, canvas, sector, index,
                 {.tR = r_ - style_.iconInset + sector.margin,
                  .theta = sector.theta,
                  .scale = scale,
                  .alpha = alpha});
}

void Home::drawIcon(const Game& game, Canvas& canvas, Sprite icon, const IconPlace& place,
                    Color color) {
  canvas.sprite(icon, polar(game.screen.centre(), place.tR, place.theta),
                {.scale = {place.scale, place.scale}, .paint = {color, place.alpha}});
}

void Home::drawCentreTitle(const Game& game, Canvas& canvas) const {
  if (innerSize_ <= 0) return;
  // innerSize_ is a share of r_. At r_ 192 and innerSize_ 0.5 this disc has radius 96, and the
  // text below gets a size factor of 1.
  canvas.disc(centre_, r_ * innerSize_, game.palette.*style_.outline);
  const TextStyle text = centredText(style_.titleFont, game.palette.color2, innerSize_ * r_ / 96);
  const Vec2 middle = centre_ - Vec2{0, 2};
  const Vec2 spread{0, style_.titleSpread * r_ / 96};
  // The title must hold a space. The first one splits it into the upper and lower lines, and
  // further words stay in the lower.
  const std::size_t space = style_.title.find(' ');
  canvas.text(style_.title.substr(0, space), middle - spread, text);
  canvas.text(style_.title.substr(space + 1), middle + spread, text);
}

// They fade in as the title shrinks away.
double Home::creditsAlpha() const {
  // At innerSize_ 0.2 this is 0.4. From a third upward it is 0 or negative, which drawCredits()
  // takes as nothing to draw.
  return sectors_.isOpen(Menu::credits) ? 1 - 3 * innerSize_ : 0;
}

void Home::drawCredits(const Game& game, Canvas& canvas) const {
  const Paint ink{game.palette.*style_.outline, creditsAlpha()};
  if (ink.alpha <= 0) return;
  const double frameR = r_ - style_.creditsInset;
  canvas.disc(centre_, frameR, ink);
  canvas.disc(centre_, frameR - creditsFrameWidth, {game.palette.color2, ink.alpha});
  credits_.draw(game, canvas, r_, style_.creditsFont, ink);
}

void Home::drawPlanets(const Game& game, Canvas& canvas) const {
  for (const Cloned<MenuPlanet>& planet : leaving_) planet->draw(game, canvas);
  for (int i = 0; i < std::ssize(planets_); ++i) {
    // With no planet stood on, the empty optional differs from every i, so all are drawn here.
    // Otherwise the one under the character waits, to lie above the rest.
    if (player_.planet != i) planets_[i]->draw(game, canvas);
  }
  if (player_.planet) planets_[*player_.planet]->draw(game, canvas);
}

}  // namespace talven
