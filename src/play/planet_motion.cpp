/*
 * Computes single steps of planet growth and of the glide to the centre, which callers repeat
 * until the target is reached. Sizes already at or over their target are left alone.
 */
#include "play/planet_motion.h"

#include "foundation/audio.h"
#include "foundation/game.h"

namespace talven {

double growToStand(const Game& game, double r, double invertMin) {
  if (r >= invertMin) return r;
  return game.approach(r, invertMin, {8, 1, 3});
}

void popUp(Game& game, double& r, double* childR, double invertMin) {
  constexpr double boost = 8;
  if (r >= invertMin) return;
  r = game.linLerp(growToStand(game, r, invertMin), invertMin, boost);
  if (childR) *childR += boost * game.gameSpeed;
  // Reaching the exact size gives the thud once, as the next call returns early.
  if (r == invertMin) {
    setScreenShake(game, 3, 3);
    playSound(game, sndLand);
  }
}

double growIntoRing(double r, double target) {
  if (r >= target) return r;
  r += (target - r) / 10;  // per step, not per tick
  // The last stretch is closed at once: a gap of 1.05 shrinks to 0.945, which is under 1, so the
  // target is returned.
  return target - r < 1 ? target : r;
}

double mergeOrbit(const Game& game, double orbitRadius) { return game.linLerp(orbitRadius, 0, 12); }

Vec2 easeToCentre(const Game& game, Vec2 pos, double zoom, double div) {
  const Vec2 centre = game.screen.centre();
  const Vec2 nearer{game.linLerp(pos.x, centre.x, zoom), game.linLerp(pos.y, centre.y, zoom)};
  return game.animateTo(nearer, centre, div, zoom);
}

}  // namespace talven
