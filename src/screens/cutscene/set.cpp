/*
 * Fixes where the two worlds have their floors and doors after a given core, and works out the
 * colours for them. The colours are computed on each call from the scene and `charStarted`, so
 * setting that flag changes them at once. `drawBackdrop` has to run before `drawFloors`, which
 * paints over it.
 */
#include "screens/cutscene/set.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr double bleed = 20;  // past the room's edges, which a shake would show

// A stripe across the whole room.
void drawBand(const Game& game, Canvas& canvas, double fromY, double toY, Paint paint) {
  canvas.rect({-bleed, fromY}, {game.screen.rw + bleed, toY}, paint);
}

}  // namespace

// `mirrored` starts as a copy of `upper`, so a later change to one has to be made to the other as
// well. The body does so for the classic floors: at a screen height of 600 they lie at 600 and
// 1200.
CutsceneSet::CutsceneSet(const ScreenModel& screen, CoreKind scene)
    : scene(scene),
      startX(scene == LVLINVERT ? screen.rw / 2 : 64),
      upper{.dX = scene == LVLPARTNER ? screen.rw / 2 : screen.rw * 3 / 4, .dY = screen.rh / 2},
      mirrored(upper),
      allFlipped(checkLvlPartner(scene)) {
  if (scene == LVLCLASSIC) {
    // The partner's world is no reflection yet, but a storey of its own below the screen.
    upper.dY = screen.rh;
    mirrored.dY = 2 * screen.rh;
    mirrored.dMult = -1;
  }
  // In a room 800 wide, the upper door at 600 gets its counterpart at 200.
  if (checkLvlInvert(scene)) mirrored.dX = screen.rw - upper.dX;
}

bool CutsceneSet::doorInverted() const {
  return scene == LVLDUETS ? charStarted : scene != LVLPARTNER;
}

Color CutsceneSet::upperInk(const Palette& palette) const {
  return doorColored() ? palette.getShade(allFlipped ? 1 : 0) : ink(palette);
}

Color CutsceneSet::mirroredInk(const Palette& palette) const {
  if (doorColored()) return palette.getShade(allFlipped ? 0 : 1);
  return doorInverted() ? ground(palette) : ink(palette);
}

void CutsceneSet::drawBackdrop(const Game& game, Canvas& canvas, double rise, double alpha) const {
  const double floor = upper.dY;
  if (worldInverted()) {
    // The inverted ground reaches the lower floor or the bottom of the screen, whichever is
    // further down. At a height of 600 that is 600 pixels in the classic scene and 300 where both
    // worlds share the middle floor.
    double depth = std::max(mirrored.dY, game.screen.rh) - floor;
    if (scene == LVLDUETS) depth *= rise;
    drawBand(game, canvas, floor, floor + depth + bleed, {ink(game.palette), alpha});
  }
  if (doorColored()) {
    // Both shades open outward from the floor with the door. The margin for shakes is added only
    // at full height, so the bands start from nothing.
    const double spread = game.screen.rh / 2 * rise + (rise < 1 ? 0 : bleed);
    // Each half is filled with the other world's ink, against which its own floor and door stand
    // out.
    drawBand(game, canvas, floor - spread, floor, mirroredInk(game.palette));
    drawBand(game, canvas, floor, floor + spread, upperInk(game.palette));
  }
}

void CutsceneSet::drawFloors(const Game& game, Canvas& canvas, double alpha) const {
  drawBand(game, canvas, upper.dY - 1, upper.dY, {upperInk(game.palette), alpha});
  drawBand(game, canvas, mirrored.dY, mirrored.below(1), {mirroredInk(game.palette), alpha});
  if (scene == LVLCLASSIC) {
    // Covers the start of the inverted ground beneath the lower floor.
    drawBand(game, canvas, mirrored.dY, mirrored.dY + 10, ground(game.palette));
  }
}

}  // namespace talven
