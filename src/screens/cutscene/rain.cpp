/*
 * Streams orbs toward the floors and bursts a splash where one lands. An orb stores only the
 * distance it has left; `fall` shortens that, and `places` turns it into one position per world at
 * drawing time. A single number thus drives both images, whichever way the scene makes them move.
 */
#include "screens/cutscene/rain.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

bool splashesShow(const Game& game, const CutsceneSet& set) {
  const View& view = game.stage.view;
  const bool floorInView = view.pos.y + view.size.y > game.screen.rh / 2 - 12;
  return floorInView && !set.phantom() && set.scene != LVLINVERT;
}

// On the floor or on top of the door. One splash serves two worlds that meet and look alike.
void splash(Game& game, const CutsceneSet& set, double x, std::optional<double> doorHeight) {
  constexpr int drops = 6;
  ParticleKit& kit = game.particles;
  const double lift = doorHeight ? *doorHeight + 4 : 0;
  // The same six drops are shared out, three to each world in its own ink, when the worlds differ
  // or the orb hits the door. Otherwise all six burst from the upper floor.
  const bool twice = set.doorInverted() || doorHeight;
  kit.burst(kit.orbParts, set.upperInk(game.palette), {x, set.upper.dY - lift},
            twice ? drops / 2 : drops);
  if (!twice) return;
  kit.burst(kit.orbParts, set.mirroredInk(game.palette), {x, set.mirrored.below(lift)}, drops / 2);
}

}  // namespace

// The classic scene has its upper floor at the bottom of the screen instead of the middle, so its
// orbs need twice the way. With a height of 600 they start 620 away, elsewhere 310.
Rain::Rain(const ScreenModel& screen, CoreKind scene)
    : orbDistMax_((screen.rh / 2 + 10) * (scene == LVLCLASSIC ? 2 : 1)) {}

void Rain::spawn(Game& game) {
  Orb orb{.orbDist = orbDistMax_};
  orb.orbX = game.effects.whole(static_cast<int>(game.screen.rw));
  orb.orbSize = game.effects.whole(2, 5);
  orbs_.push_back(orb);
}

// All orbs start at the same distance and move by the same rule, so they finish in the order in
// which they were spawned. That is why removal only has to look at the front of the queue.
void Rain::fall(Game& game, const CutsceneSet& set, const Door& door) {
  for (Orb& orb : orbs_) {
    orb.orbDist = nextDist(game, set.scene, orb.orbDist);
    std::optional<double> roof;
    if (checkPointBounds(orb.orbX - set.upper.dX, door.width() / 2)) roof = door.height();
    // An orb above the door lands at the door's height, any other at 0. It splashes once, then
    // stays in the queue until its distance falls below 0.
    if (!orb.orbActive || orb.orbDist >= roof.value_or(0)) continue;
    orb.orbActive = false;
    if (splashesShow(game, set)) splash(game, set, orb.orbX, roof);
  }
  while (!orbs_.empty() && orbs_.front().orbDist < 0) orbs_.pop_front();
}

// After the duets core the orbs slow down as they near the floor; elsewhere they gather speed.
double Rain::nextDist(const Game& game, CoreKind scene, double dist) const {
  // The target lies beyond the floor, so that the slowing orbs still pass 0 and get removed.
  if (scene == LVLDUETS) return game.animateTo(dist, -orbDistMax_ / 2, 48, 1);
  dist -= game.gameSpeed;
  // The further an orb has come, the more it loses per step. From 310 at game speed 1, the first
  // step gives 309 - 1/15, about 308.93, and the next about 307.80.
  return dist - (orbDistMax_ - dist) / (15 / game.gameSpeed);
}

std::array<Vec2, 2> Rain::places(const ScreenModel& screen, const CutsceneSet& set,
                                 const Orb& orb) const {
  const double floor = set.upper.dY;
  const double travelled = orbDistMax_ - orb.orbDist;
  const auto column = [&](double above, double below) {
    return std::array{Vec2{orb.orbX, floor - above}, Vec2{orb.orbX, floor + below}};
  };
  // Phantom orbs both set out from the floor and move apart. In the classic scene the lower orb
  // starts at the upper floor and falls on through the storey below. In the other columns the two
  // close in on a shared floor from both sides.
  if (set.phantom()) return column(travelled, travelled);
  if (set.scene == LVLCLASSIC) return column(orb.orbDist, travelled);
  if (set.scene != LVLINVERT) return column(orb.orbDist, orb.orbDist);

  // The axes trade places: the distance left runs across the screen and `orbX` picks the height.
  // The upper orb drifts left while its partner drifts right in the lower half.
  const Vec2 blown{orb.orbDist * screen.WRATIO() * 2, orb.orbX * screen.HRATIO() / 2};
  return {blown, Vec2{screen.rw - blown.x, blown.y + screen.rh / 2}};
}

void Rain::draw(const Game& game, Canvas& canvas, const CutsceneSet& set) const {
  const Palette& palette = game.palette;
  const Color upperColor = set.phantom() ? palette.colorRed : set.upperInk(palette);
  const Color mirroredColor = set.phantom() ? palette.colorRed : set.mirroredInk(palette);
  for (const Orb& orb : orbs_) {
    // An orb swells from nothing as it sets out: its radius is half the way travelled until it
    // reaches its own size, so one of size 4 is full after 8 pixels.
    const double radius = std::min(orb.orbSize, (orbDistMax_ - orb.orbDist) / 2);
    const auto [upper, mirrored] = places(game.screen, set, orb);
    canvas.disc(upper, radius, upperColor);
    canvas.disc(mirrored, radius, mirroredColor);
  }
}

}  // namespace talven
