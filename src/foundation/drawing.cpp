/*
 * Composes Canvas primitives into slices, turned triangles, two-tone sprite pairs, the skull icon
 * and the speed-run clocks. The Game is read for its room, palette and times and never changed, so
 * drawing cannot affect play.
 */
#include "foundation/drawing.h"

#include <array>

#include "foundation/game.h"
#include "foundation/labels.h"

namespace talven {

void drawArc(Canvas& canvas, double start, double end, Vec2 centre, double radius, Paint paint) {
  const double from = modAngle(start);
  // The span is taken modulo a turn, so an arc may run through 0: from 3 pi/2 to pi/2 it is pi,
  // not -pi.
  const double span = modAngle(modAngle(end) - from);
  if (span > 0) canvas.slice(centre, radius, from, span, paint);
}

void drawTriangle(Canvas& canvas, Vec2 centre, double size, double degrees, Paint paint) {
  const auto corner = [&](int i) {
    // Screen angles grow clockwise, so subtracting the degrees makes a positive turn go
    // anticlockwise.
    return polar(centre, size, i * twoPi / 3 - toRadians(degrees));
  };
  canvas.polygon(std::array{corner(0), corner(1), corner(2)}, paint);
}

void drawPair(Canvas& canvas, SpritePair sprites, PairColors colors, Vec2 at, SpriteStyle style) {
  // The style is a copy and its colour is replaced twice; of the caller's paint, the alpha is what
  // counts.
  style.paint.color = colors.fill;
  canvas.sprite(sprites.fill, at, style);
  style.paint.color = colors.body;
  canvas.sprite(sprites.body, at, style);
}

void drawSkullIcon(const Game& game, Canvas& canvas, Vec2 at, double alpha, double degrees,
                   double factor) {
  const double scale = (game.stage.room == rmHome ? 2 : 3) * factor;
  if (game.stage.room == rmGame) at += {16, 16};
  drawPair(canvas, {sprSkull, sprSkullBg}, {game.palette.color2, game.palette.color1}, at,
           {.scale = {scale, scale}, .degrees = degrees, .paint = {white, alpha}});
}

void drawTimer(const Game& game, Canvas& canvas) {
  if (!game.speedRun.speedRun) return;
  constexpr double hour = 60 * 60 * 30;
  const bool inLevel = game.stage.room == rmGame;
  const std::string total = "total " + formatTime(game.speedRun.time);
  const std::string level = "level " + formatTime(game.run.lvlTime);

  // Measuring a fixed pattern keeps the box from changing width as the digits run; past 108000
  // ticks it makes room for the hours.
  Vec2 size =
      game.measure(fntScore, game.speedRun.time < hour ? "total 00:00.00" : "total 00:00:00.00");
  if (inLevel) size.y += game.measure(fntScore, level).y - 20;

  const Vec2 corner{10 + game.screen.vx, game.screen.vy};
  // On the partner core the box takes color2 and the text color1; elsewhere they swap.
  const bool light = checkLvlPartner(game.core);
  canvas.rect(corner - Vec2{60, 30}, corner + size + Vec2{5, 0}, game.palette.getColor(light));
  const TextStyle style{.font = fntScore, .paint = game.palette.getColor(!light)};
  canvas.text(total, corner, style);
  if (inLevel) canvas.text(level, corner + Vec2{0, 40}, style);
}

}  // namespace talven
