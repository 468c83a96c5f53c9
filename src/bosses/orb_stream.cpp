/*
 * Adds one orb per step at the centre line, drives the orbs outwards, and tests the red ones
 * against disc and characters. An orb is stored once, as its distance from the middle and its
 * height on the left; pos mirrors it for the other side, so moving, absorbing and killing work on
 * the left copy alone.
 */
#include "bosses/orb_stream.h"

#include "foundation/drawing.h"
#include "play/level.h"

namespace talven {
namespace {

constexpr double killRadius = 32;

void burst(Game& game, Vec2 at) {
  ParticleKit& kit = game.particles;
  kit.deathParts.speed = {3, 4};
  kit.deathParts.speedChange = -0.1;
  kit.burst(kit.deathParts, game.palette.colorRed, at, 12);
}

}  // namespace

Vec2 OrbStream::Orb::pos(const Game& game, int side) const {
  const Vec2 left{game.screen.rw / 2 - b3OrbDist, b3OrbY};
  return side == 0 ? left : game.screen.size() - left;
}

// By the symmetry, what holds for the left disc and its character holds for the right.
void OrbStream::step(Game& game, Level& level) {
  b3OrbTimer_ += game.gameSpeed;
  orbs_.push_back(
      {.b3OrbY = static_cast<double>(game.random.whole(static_cast<int>(game.screen.rh))),
       .b3OrbRed = std::fmod(b3OrbTimer_, b3OrbInterval_) == 0,
       .number = born_++});
  const double gain = game.root(1.02);
  // The added half unit gets a new orb off 0, where the gain alone would hold it; the gain then
  // makes it faster the farther it is.
  for (Orb& orb : orbs_) orb.b3OrbDist = (orb.b3OrbDist + 0.5 * game.gameSpeed) * gain;

  const Vec2 disc{0, game.screen.rh / 2};
  const double discR = level.current().r;
  const auto absorbed = [&](const Orb& orb) { return getDist(orb.pos(game, 0), disc) <= discR; };
  for (const Orb& orb : orbs_) {
    if (!orb.b3OrbRed) continue;
    for (const int side : {0, 1}) {
      // Absorption is tested first, so a red orb inside the disc bursts and does not kill. This
      // loop must precede the erase, which drops the same orbs.
      if (absorbed(orb)) {
        burst(game, orb.pos(game, side));
      } else if (getDist(level.player.middleOf(0, disc, side), orb.pos(game, 0)) <= killRadius) {
        hitPlayer(game, level);
      }
    }
  }
  std::erase_if(orbs_, [&](const Orb& orb) {
    return orb.b3OrbDist > game.screen.rw / 2 + 10 || absorbed(orb);
  });
}

void OrbStream::draw(const Game& game, Canvas& canvas, double share) const {
  for (const Orb& orb : orbs_) {
    // Orbs swell from nothing to 7 at a distance of 98.
    const double size = std::min(7.0, orb.b3OrbDist / 14);
    for (const int side : {0, 1}) {
      if (orb.b3OrbRed) {
        const double degrees = game.stage.milliseconds() / 10 * (2 * side - 1) + orb.number;
        drawTriangle(canvas, orb.pos(game, side), 3 * size * share, degrees, game.palette.colorRed);
      } else {
        canvas.disc(orb.pos(game, side), std::max(size / 2, 0.5) * share,
                    game.palette.getColor(side == 1));
      }
    }
  }
}

}  // namespace talven
