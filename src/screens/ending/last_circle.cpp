/*
 * Lets the player break the last circle press by press. A strike takes one life, sends out a ring
 * and flips the background, while `wearDown`, run once per step, eases the circle toward the size
 * its remaining lives allow.
 */
#include "screens/ending/last_circle.h"

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {

bool LastCircle::wearDown(Game& game) {
  constexpr double fullSize = 80;
  if (checkActionPressed(game) || checkMousePressed(game.input)) strike(game);
  spreadRings(game);
  // Nine lives give a target of 80; after three strikes it is 80 * 6 / 9, about 53.
  circleSize_ = game.animateTo(circleSize_, fullSize * circleLife_ / circleLifeMax, 8, 1);
  // Further presses while the circle shrinks push the life below 0, so the test cannot ask for
  // exactly 0.
  return circleLife_ <= 0 && circleSize_ <= 0;
}

void LastCircle::strike(Game& game) {
  setScreenShake(game, 3, 3);
  playSound(game, sndCrash);
  --circleLife_;
  rings_.push_back({.circleRingR = circleSize_});
  game.stage.background = game.palette.getOppColor(game.stage.background);
}

void LastCircle::spreadRings(const Game& game) {
  for (Ring& ring : rings_) {
    ring.circleRingR += ring.circleRingRSpeed;
    // A ring starts at rest and gathers speed: at game speed 1 it moves 0, then 0.275, then about
    // 0.58 pixels.
    ring.circleRingRSpeed = (ring.circleRingRSpeed + game.gameSpeed * 0.25) * 1.1;
  }
  std::erase_if(
      rings_, [&](const Ring& ring) { return ring.circleRingR > game.screen.HYPOTSIZE / 2 + 10; });
}

void LastCircle::draw(const Game& game, Canvas& canvas) const {
  const Vec2 centre = game.screen.centre();
  // Taken from the background as it is now, so circle and rings stay visible through each flip.
  const Color color = game.palette.getOppColor(game.stage.background);
  for (const Ring& ring : rings_) {
    canvas.ring(centre, std::max(ring.circleRingR - 1, 0.0), ring.circleRingR + 1, color);
  }
  canvas.disc(centre, circleSize_, color);
}

}  // namespace talven
