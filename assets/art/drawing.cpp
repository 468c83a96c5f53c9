#include "art/drawing.h"

namespace talven::art {

void Drawing::paint(const Shape& shape) {
  ink |= shape;
  silhouette |= shape;
}

void Drawing::paintHollow(const Shape& patch, double line) {
  paint(patch.grown(line));
  cut(patch);
}

void Drawing::paint(const Drawing& over) {
  // Cutting a little short of the edge leaves no seam where ink meets ink.
  constexpr double overlap = 1.2;
  ink = (ink - over.silhouette.grown(-overlap)) | over.ink;
  silhouette |= over.silhouette;
}

void addDrawing(Gallery& gallery, SpritePair sprites, const Drawing& drawing,
                const Finish& finish) {
  gallery.add(sprites.body, drawing.ink.above(finish.ground), finish.detail);
  // A fill is all soft curves, which need few texels.
  const double fillDetail = 1 + finish.detail / 4;
  gallery.add(sprites.fill, drawing.silhouette.grown(finish.rim).above(finish.ground), fillDetail);
}

}  // namespace talven::art
