#pragma once

#include "art/gallery.h"
#include "art/shape.h"

namespace talven::art {

// A figure in two colours, painted from back to front. The game tints the ink and the fill apart:
// the fill backs the ink, shows through its holes and rims it.
struct Drawing {
  Shape ink;
  Shape silhouette;

  void paint(const Shape& shape);
  // A patch of fill with a line of ink around it.
  void paintHollow(const Shape& patch, double line);
  // Lets the fill show.
  void cut(const Shape& hole) { ink -= hole; }
  // Lays another drawing over this one.
  void paint(const Drawing& over);

  Drawing moved(Vec2 offset) const { return {ink.moved(offset), silhouette.moved(offset)}; }
  Drawing turned(double degrees, Vec2 pivot = {}) const {
    return {ink.turned(degrees, pivot), silhouette.turned(degrees, pivot)};
  }
  Drawing stretched(Vec2 factors, Vec2 pivot = {}) const {
    return {ink.stretched(factors, pivot), silhouette.stretched(factors, pivot)};
  }
  // Taller by a factor and narrower to match, as a soft body is.
  Drawing squashed(double height, Vec2 pivot = {}) const {
    return stretched({1 / std::sqrt(height), height}, pivot);
  }
};

// The two sprites that show a Drawing.
struct SpritePair {
  Sprite body, fill;
};

struct Finish {
  double rim = 0;            // how far the fill reaches past the ink
  double ground = HUGE_VAL;  // nothing shows below this line
  double detail = playDetail;
};

// Appends a frame to both sprites.
void addDrawing(Gallery& gallery, SpritePair sprites, const Drawing& drawing, const Finish& finish);

}  // namespace talven::art
