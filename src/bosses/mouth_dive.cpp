/*
 * Chains copies of a face, each placed at the mouth of the one before, and moves the view down
 * that chain. NestedFaces finds the last copy as a Mouth, which the bosses here write into
 * MouthDive::mouth. MouthDive::step then adjusts the zoom factor, eases the view's centre towards
 * that mouth and resizes the view.
 */
#include "bosses/mouth_dive.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

struct Copy {
  Vec2 pos;
  double scale;
  double angle = 0;

  void nest(const NestedFaces& faces) {
    // The offset is measured in the face before, so the position must move before scale and angle
    // change. At scale 2, an offset of 12 puts the mouth 24 away.
    pos = polar(pos, faces.mouthOffset * scale, angle + pi / 2);
    scale *= faces.ratio;
    angle += faces.turn;
  }
};

}  // namespace

Mouth NestedFaces::mouth(Vec2 pos, double scale) const {
  Copy copy{pos, scale};
  for (int i = 0; i < copies; ++i) copy.nest(*this);
  return {copy.pos, copy.scale * faceSize};
}

void NestedFaces::draw(const Game& game, Canvas& canvas, Vec2 pos, double scale, double frame,
                       double degrees, double alpha) const {
  Copy copy{pos, scale};
  for (int i = 0; i < copies; ++i) {
    copy.nest(*this);
    canvas.sprite(sprite, copy.pos,
                  {.frame = frame,
                   .scale = {copy.scale, copy.scale},
                   .degrees = degrees - toDegrees(copy.angle),
                   .paint = {game.palette.getColor(firstIsLight == (i % 2 == 0)), alpha}});
  }
}

bool MouthDive::step(Game& game) {
  const double height = game.stage.view.size.y;
  bool over = false;
  if (ending_ == Ending::inside) {
    zoomSpeed_ *= game.root(0.995);
    over = height < mouth.mouthSize * 96;
  } else if (zoomingOut_) {
    // A factor that starts below 1 climbs from there, so the view keeps shrinking until it passes
    // 1.
    zoomSpeed_ *= game.root(1.03);
    over = isZoomedAway(game);
  } else {
    zoomSpeed_ *= game.root(game.root(0.995));
    zoomingOut_ = height < mouth.mouthSize * 20;
  }

  const double pixel = height * zoomSpeed_ / game.screen.rh;
  viewCenter_ = game.animateTo(viewCenter_.value_or(game.screen.centre()), mouth.pos, 4, pixel);
  zoomTrembling(game, zoomSpeed_, *viewCenter_);
  return over;
}

void zoomTrembling(Game& game, double factor, Vec2 centre) {
  View& view = game.stage.view;
  view.size = view.size * factor;
  centerView(view, centre + game.effects.diagonal() * (view.size.y / game.screen.rh));
}

bool isZoomedAway(const Game& game) {
  return game.stage.view.size.y > game.screen.rh * game.screen.rh;
}

}  // namespace talven
