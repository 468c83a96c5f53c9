#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/random.h"

// The pattern that turns on the rings a run leaves behind.

namespace talven {

enum class WebShape { lines, sawteeth, beads, scallops, rays, bands, letters, slices, zigzags };
inline constexpr int webShapeCount = 9;

// The ring between a planet's rim and its child's, on which a web is spun.
struct WebRing {
  Vec2 centre;
  double childR = 0;
  double r = 0;
  int row = 0;
  double margin = 0;     // the width of a line
  double webLength = 1;  // how far the web has grown in, 0 to 1
  Color shade;
};

// One run's web: the same on all of its rings, with neighbours turning opposite ways.
struct WebDecoration {
  WebShape webShape = WebShape::lines;
  int webSize = 3;             // the number of spokes
  std::string_view webText;    // a letter for each spoke
  double webTipTheta = 0;      // by how much a spoke's tip trails its root
  bool webRetracting = false;  // the spokes pulse in length
  bool webSwaying = false;     // the tips sway, and the spokes do not turn
  double webSpeed = 1;         // radians a second

  void draw(Canvas& canvas, const WebRing& ring, double lvlTime) const;
};

WebDecoration rollWeb(Random& random, double webSpeed);

// A bar with square ends.
void drawBar(Canvas& canvas, Vec2 from, Vec2 to, double width, Color color);

}  // namespace talven
