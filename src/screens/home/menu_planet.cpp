/*
 * Moves a menu planet by easing its radius, hub and orbit toward targets, and finds the division
 * that the character has walked to. step() first eases toward the targets of the call before, then
 * sets new ones by whether the character is on this planet, elsewhere in the menu or done with it.
 * While stood on, the planet sets the character's radius to that of its own rim, so the two grow
 * together.
 */
#include "screens/home/menu_planet.h"

#include "foundation/audio.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr double defaultOR = 128;
constexpr double hubSize = 50;
constexpr double divGap = 10;  // how far all divisions but the active one stand out

}  // namespace

// Each planet starts a quarter turn further back than the last, so that they swing into place.
MenuPlanet::MenuPlanet(const Game& game, const Form& form, int index, double orbitTheta,
                       int activeDiv)
    : form_(form),
      index_(index),
      pos_(game.screen.centre()),
      targetR_(form.minSize),
      targetOR_(defaultOR),
      oTheta_(orbitTheta - index * pi / 2),
      targetOTheta_(orbitTheta),
      activeDiv_(activeDiv),
      divMargin_(form.numDivs) {}

void MenuPlanet::step(Game& game, HomeCharacter& player, bool menuOpen) {
  ease(game);
  if (player.planet == index_) {
    targetR_ = bigSize;
    targetOR_ = 0;
    player.r = r_;
    followCharacter(game, player);
    easeMargins(game, divGap);
  } else if (menuOpen) {
    targetR_ = player.isOnDisc() ? form_.minSize : form_.waitingSize;
    targetOR_ = defaultOR;
    if (form_.closesGaps) easeMargins(game, 0);
  } else {
    leave();
  }
}

void MenuPlanet::stepAway(const Game& game) {
  ease(game);
  leave();
}

// Spins off as it shrinks.
void MenuPlanet::leave() {
  // isGone() tests this target as well as r_, since a new planet also starts with r_ at 0.
  targetR_ = 0;
  targetOR_ = form_.minSize;
  targetOTheta_ = twoPi;
}

void MenuPlanet::ease(const Game& game) {
  r_ = game.animateTo(r_, targetR_, 3, 1);
  innerSize_ = game.animateTo(innerSize_, targetR_ == 0 ? 0 : hubSize, 4, 1);
  oR_ = game.animateTo(oR_, targetOR_, 6, 1);
  oTheta_ = game.animateTo(oTheta_, targetOTheta_, 6, 0.01);
  pos_ = polar(game.screen.centre(), oR_, oTheta_);
}

void MenuPlanet::settle(const Game& game) {
  // Targets are set along with the values, or the next ease() would move the planet again and
  // ground() would not be settled.
  r_ = targetR_ = bigSize;
  oR_ = targetOR_ = 0;
  pos_ = game.screen.centre();
}

void MenuPlanet::followCharacter(Game& game, const HomeCharacter& player) {
  for (int div = 0; div < form_.numDivs; ++div) {
    // Skipping the active division keeps the sound to changes. With four divisions each spans 90
    // degrees, so an angle of 50 falls in division 1, from 45 to 135.
    if (div == activeDiv_ || !isWithin(player.theta, divTheta(div), divSize() / 2)) continue;
    activeDiv_ = div;
    onDivChanged(game);
    playSound(game, sndHighlight);
  }
}

void MenuPlanet::easeMargins(const Game& game, double gap) {
  for (int div = 0; div < form_.numDivs; ++div) {
    divMargin_[div] = game.animateTo(divMargin_[div], div == activeDiv_ ? 0 : gap, 6, 1);
  }
}

bool MenuPlanet::isInReach(const HomeCharacter& player) const {
  return getDist(player.pos, pos_) <= r_ + characterSize;
}

void MenuPlanet::meet(Game&, HomeCharacter& player) { player.standOn(index_, r_, 0); }

Vec2 MenuPlanet::onDiv(int div, double distance) const {
  // A distance such as r() - 100 is negative on a small planet: at r_ 60 and margin 10 the sum is
  // about -37, so it is held at the centre.
  return polar(pos_, std::max(0.0, distance + divMargin_[div] * scale()), divTheta(div));
}

void MenuPlanet::drawDiv(Canvas& canvas, int div, double radius, Paint paint) const {
  canvas.slice(onDiv(div, 0), radius, divTheta(div) - divSize() / 2, divSize(), paint);
}

}  // namespace talven
