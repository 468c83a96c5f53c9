/*
 * Draws the orbs of a death from the points that record adds at the back and trim takes from the
 * front. Each point is a cluster that is larger and wider the newer it is. Further characters
 * reuse the one stored path, half a turn round. Since trim drops at most one point a call, it must
 * run as often as record to hold the length at its limit.
 */
#include "platform/canvas.h"
#include "play/death.h"
#include "play/level.h"

namespace talven {
namespace {

constexpr std::size_t deathTrailLengthMax = 10;
constexpr double headRadius = characterSize / 8 * 1.6;

// During the delay the orbs fly apart, hang there, and fall back in.
double burstReach(const Death& death) {
  if (death.deathTimer < 8) return death.deathTimer * 10;
  // With a deathLimit of 24 the reach is 80 from time 8 to 20, then 40 at 22 and 0 at 24.
  return std::min((death.deathLimit - death.deathTimer) * 20, 80.0);
}

// The orbs around point `d` of the trail; `fresh` runs from 0 at its tail to 1 at its head.
void drawOrbs(const Game& game, const Death& death, Canvas& canvas, Vec2 centre, int d,
              double fresh, Color color) {
  const double time = game.run.lvlTime / 2;
  double reach = fresh * (characterSize / 2 + 9 * std::sin(time / 12 + d * pi / 4));
  if (death.deathDelaying) reach += burstReach(death);
  for (const int j : {0, 1}) {
    const double angle = j * pi + (death.deathDelaying ? d * pi / 8 : time);
    const double r = fresh * ((death.deathDelaying ? 9 : 6) + 3 * std::sin(angle / 4 + j * pi / 2));
    canvas.disc(polar(centre, reach, angle), r, color);
    // Adding pi flips the sine's sign, so these two orbs lie on opposite sides of the centre.
    for (const int k : {0, 1}) {
      canvas.disc(polar(centre, reach * std::sin(angle / 16 + k * pi), angle + pi / 2), r,
                  game.palette.getColor(k == 0));
    }
  }
}

}  // namespace

void DeathTrail::trim(bool over) {
  if (points_.empty() || (!over && points_.size() <= deathTrailLengthMax)) return;
  points_.erase(points_.begin());
  // Counting the dropped points keeps `dropped_ + i` the same for a point as older ones go, so its
  // orbs do not jump in phase.
  dropped_ = points_.empty() ? 0 : dropped_ + 1;
}

void DeathTrail::draw(const Game& game, const Level& level, Canvas& canvas) const {
  if (points_.empty()) return;
  const objPlayer& player = level.player;
  const Vec2 centre = level.current().pos;
  const int count = static_cast<int>(points_.size());
  for (int c = 0; c < player.numDuet; ++c) {
    const Color color = player.shadeOr(game, c, game.palette.colorRed);
    for (int i = 0; i < count; ++i) {
      drawOrbs(game, level.death, canvas, polar(centre, points_[i].r, points_[i].theta + c * pi),
               dropped_ + i, static_cast<double>(i) / count, color);
    }
    if (level.death.isDying) {
      canvas.disc(polar(centre, player.r, player.thetaOf(c)), headRadius, color);
    }
  }
}

}  // namespace talven
