/*
 * Keeps a queue of orbs that drift inwards or outwards while they turn at a rate set by their
 * distance. Each step appends one orb, moves them all and then trims the front, so a newborn orb
 * already moves in its first step.
 */
#include "screens/won/orb_field.h"

#include "foundation/game.h"

namespace talven {
namespace {

// The orbs keep clear of what stands in the middle.
constexpr double clearRadius = 72;
constexpr double grownRadius = 100;

// Radians per tick.
double turningSpeed(OrbTurn turn, const ScreenModel& screen, double distance) {
  switch (turn) {
    case OrbTurn::shear: return (distance - screen.rh / 2) / 10000;
    case OrbTurn::fastBackShear: return -(distance - screen.rh / 2) / 5000;
    // The even power keeps the turn in one direction on both sides of the circle.
    case OrbTurn::whirl: return std::pow((distance - screen.rw / 2) / 1000, 4);
    case OrbTurn::backWhirl: return -turningSpeed(OrbTurn::whirl, screen, distance);
  }
  return 0;
}

}  // namespace

void OrbField::animateWinOrbs(Game& game) {
  spawn(game);
  for (Orb& orb : orbs_) move(game, orb);
  // All follow one law from one start, so they arrive in the order of their birth.
  const auto arrived = [&](const Orb& orb) {
    return orb.orbR < 0 || orb.orbR > game.screen.HYPOTSIZE;
  };
  while (!orbs_.empty() && arrived(orbs_.front())) orbs_.pop_front();
}

double OrbField::growth(const Orb& orb) const {
  if (!style_.outward) return 1;
  // At a radius of 86 this is 14 / 28, half the full size.
  return std::min((orb.orbR - clearRadius) / (grownRadius - clearRadius), 1.0);
}

void OrbField::spawn(Game& game) {
  Orb orb{.index = born_++, .orbR = style_.outward ? 0 : game.screen.HYPOTSIZE};
  orb.orbTheta = game.effects.real(twoPi);
  orb.orbSize = style_.fine ? game.effects.whole(1, 3) / 2.0 : game.effects.real(1, 4);
  orbs_.push_back(orb);
}

void OrbField::move(const Game& game, Orb& orb) const {
  const double drift = style_.outward ? game.gameSpeed : -game.gameSpeed;
  // The factor makes far orbs faster: at a drift of -1, radius 1000 becomes about 996, but 10
  // becomes 8.97.
  orb.orbR = (orb.orbR + drift) * (1 + 0.003 * drift);
  if (style_.fine) orb.orbR += drift;
  orb.orbTheta += turningSpeed(style_.orbAnimType, game.screen, orb.orbR) * game.gameSpeed;
  if (!style_.outward && orb.orbR < clearRadius) orb.orbSize *= 1 - 0.25 * game.gameSpeed;
}

}  // namespace talven
