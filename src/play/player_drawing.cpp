/*
 * Draws the characters in one of two ways: upright on the goal, or on the rim of their planet over
 * the control arrows. The death trail is painted before either, and while a death runs nothing
 * follows it. Where the characters have mirror images, the rim pass runs a second time for the
 * other half.
 */
#include "play/character_look.h"
#include "play/control_arrows.h"
#include "play/level.h"

namespace talven {
namespace {

PairColors tonesOf(const Game& game, const Level& level, int c) {
  const bool light = level.player.isLight(game, level, c);
  return {game.palette.getColor(light), game.palette.getColor(!light)};
}

// Upright at the centre. Two characters face each other, but on the colour core back to back.
void drawWinPose(const Game& game, const Level& level, Canvas& canvas) {
  const objPlayer& player = level.player;
  for (int c = 0; c < player.numDuet; ++c) {
    const bool pair = player.numDuet > 1;
    const double side = c == 0 ? -1 : 1;
    // Two characters stand characterSize - 1 apart: a size of 9 would put them at -4 and 4.
    const double offset = pair ? side * (characterSize - 1) / 2 : -0.5;
    const double facing = !pair || checkLvlColor(game.core) ? side : -side;
    drawPair(canvas, getPlayerSprite(game, c), tonesOf(game, level, c),
             player.pos + Vec2{offset, characterSize / 2},
             {.frame = player.chars[c].imageIndex, .scale = {facing, 1}});
  }
}

}  // namespace

void objPlayer::draw(const Game& game, const Level& level, Canvas& canvas) const {
  level.death.trail.draw(game, level, canvas);
  if (level.death.running()) return;
  if (level.onGoal()) return drawWinPose(game, level, canvas);

  const int images = level.bossDying() ? 1 : imageCount(level);
  for (int half = 0; half < images; ++half) {
    if (!level.bossDying()) drawControlArrows(game, canvas, *this, centreOf(level, 0), half);
    for (int c = 0; c < numDuet; ++c) {
      PairColors colors = tonesOf(game, level, c);
      // Only the fill takes the shade, so the tone it is paired with stays as tonesOf chose it.
      colors.fill = shadeOr(game, c, colors.fill);
      drawOnRim(canvas, *this, c, centreOf(level, c), getPlayerSprite(game, c), colors, half);
    }
  }
}

}  // namespace talven
