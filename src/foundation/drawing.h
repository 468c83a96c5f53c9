#pragma once

#include "platform/canvas.h"

// Pictures that many rooms share. Discs, half discs and rectangles are the Canvas's own.

namespace talven {

struct Game;

// A slice from `start` clockwise to `end`; nothing when they are a whole number of turns apart.
void drawArc(Canvas& canvas, double start, double end, Vec2 centre, double radius, Paint paint);

// An even-sided triangle with its corners `size` from its centre; unturned, it points to the right.
void drawTriangle(Canvas& canvas, Vec2 centre, double size, double degrees, Paint paint);

// For a text whose middle is its anchor.
constexpr TextStyle centredText(Font font, Paint paint, double scale = 1, double degrees = 0) {
  return {font, paint, HAlign::centre, VAlign::middle, scale, degrees};
}

// A body sprite and the fill that backs it.
struct SpritePair {
  Sprite body{};
  Sprite fill{};

  bool operator==(const SpritePair&) const = default;
};

struct PairColors {
  Color body;
  Color fill;
};

// The fill and then the body, both placed by `style` and at its alpha.
void drawPair(Canvas& canvas, SpritePair sprites, PairColors colors, Vec2 at, SpriteStyle style);

void drawSkullIcon(const Game& game, Canvas& canvas, Vec2 at, double alpha, double degrees = 0,
                   double factor = 1);

// The speed run's clocks, in the top left corner; nothing outside a speed run.
void drawTimer(const Game& game, Canvas& canvas);

}  // namespace talven
