/*
 * Records a picture so that a test can search it afterwards. Each override first passes its call
 * to CheckingCanvas and then appends the arguments to its own list, while begin empties all three
 * lists.
 */
#pragma once

#include <vector>

#include "platform/headless/checking_canvas.h"

namespace talven {

// Keeps the discs, polygons and sprites of the last picture, in the order drawn.
struct DrawnShapes : CheckingCanvas {
  struct Disc {
    Vec2 centre;
    double radius;
    Paint paint;
  };
  struct Polygon {
    std::vector<Vec2> corners;
    Paint paint;
  };
  struct Picture {
    Sprite sprite;
    Vec2 at;
    SpriteStyle style;
  };

  void begin(const View& view, Color background) override {
    CheckingCanvas::begin(view, background);
    discs.clear();
    polygons.clear();
    pictures.clear();
  }
  void disc(Vec2 centre, double radius, Paint paint) override {
    CheckingCanvas::disc(centre, radius, paint);
    discs.push_back({centre, radius, paint});
  }
  void polygon(std::span<const Vec2> corners, Paint paint) override {
    CheckingCanvas::polygon(corners, paint);
    // A span only points at the caller's corners, so they are copied into a vector that outlives
    // the call.
    polygons.push_back({{corners.begin(), corners.end()}, paint});
  }
  void sprite(Sprite sprite, Vec2 at, const SpriteStyle& style) override {
    CheckingCanvas::sprite(sprite, at, style);
    pictures.push_back({sprite, at, style});
  }

  std::vector<Disc> discs;
  std::vector<Polygon> polygons;
  std::vector<Picture> pictures;
};

}  // namespace talven
