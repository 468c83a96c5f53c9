/*
 * Rolls a random web for a run and draws it on the ring between a planet's rim and its child's.
 * Drawing turns the run's time into an angle, a length and a tip offset for each spoke, and the
 * web's shape then decides how a spoke looks. Nothing is stored between frames, so the same time
 * gives the same picture.
 */
#include "vorlane/web.h"

#include <array>

#include "foundation/drawing.h"
#include "foundation/maths.h"

namespace talven {
namespace {

// A text runs once round the ring with one spoke for each char, so it must stay in single-byte
// characters. The space at the end of the worded ones parts the last word from the first.
constexpr std::array<std::string_view, 7> webTextDict{
    "circle vorlane circle vorlane ",
    "a game by odrimel a game by odrimel ",
    "music by tamsel + ruvik music by tamsel + ruvik ",
    ":) :) :) :) :) :) :) :) :) ",
    "???????????????????????????",
    "!!!!!!!!!!!!!!!!!!!!!!!!!!!",
    "talven reravere talven reravere ",
};

constexpr double rootDepth = 10;  // a spoke starts this far under the child's disc

struct Spoke {
  int index;
  double theta;
  double tipTheta;  // how far the tip trails, before `dir`
  int dir;
  double length;  // 0 to 1
  double rootR;
  double tipR;
};

// A bar that is round at `to`.
void vorlDrawThickLine(Canvas& canvas, Vec2 from, Vec2 to, double stroke, Color color) {
  drawBar(canvas, from, to, stroke, color);
  canvas.disc(to, stroke / 2, color);
}

void drawZigzag(Canvas& canvas, const WebRing& ring, const Spoke& spoke) {
  const double rootR = spoke.rootR + ring.margin / 2;
  const double tipR = spoke.tipR + ring.margin / 2;
  // The knee lies halfway: with roots at 96 and tips at 296 it is at 196. If the tip is no further
  // out than the root, the knee falls back to the tip's radius and the second half is left out.
  const double kneeR = std::min(tipR, (rootR + tipR) / 2);
  const Vec2 knee = polar(ring.centre, kneeR, spoke.theta + spoke.tipTheta * spoke.dir);
  vorlDrawThickLine(canvas, polar(ring.centre, rootR, spoke.theta), knee, ring.margin, ring.shade);
  if (tipR <= kneeR) return;
  vorlDrawThickLine(canvas, knee, polar(ring.centre, tipR, spoke.theta), ring.margin, ring.shade);
}

void drawSpoke(Canvas& canvas, const WebDecoration& web, const WebRing& ring, const Spoke& spoke) {
  // With 12 spokes the spacing is 30 degrees and w is 7.5.
  const double spacing = twoPi / web.webSize;
  const double w = spacing / 4;
  const auto root = [&](double turn) {
    return polar(ring.centre, spoke.rootR, spoke.theta + turn);
  };
  const auto tip = [&](double turn) {
    return polar(ring.centre, spoke.tipR, spoke.theta - spoke.tipTheta * spoke.dir + turn);
  };
  const auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
    canvas.polygon(std::array{a, b, c}, ring.shade);
  };
  // The 5 makes up for half of rootDepth: with childR 100 and r 300, (90 + 300) / 2 + 5 is 200,
  // midway between the two rims for a spoke of full length.
  const Vec2 middle = polar(ring.centre, (spoke.rootR + spoke.tipR) / 2 + 5, spoke.theta);

  switch (web.webShape) {
    case WebShape::lines:
      return vorlDrawThickLine(canvas, root(0), tip(0), ring.margin, ring.shade);
    case WebShape::sawteeth: return triangle(root(spacing), root(-spacing), tip(0));
    case WebShape::beads:
      // A swaying tip angle goes below zero, hence the abs: at full length, pi / 3 gives a radius
      // of about 23.3 and -pi / 3 gives about 3.3.
      return canvas.disc(middle, std::abs(spoke.length * (40 * spoke.tipTheta / pi + 10)),
                         ring.shade);
    case WebShape::scallops:
      return canvas.disc(root(0), std::abs(spoke.tipR - spoke.rootR) / 2, ring.shade);
    case WebShape::rays: return triangle(root(0), tip(-w), tip(w));
    case WebShape::bands:
      triangle(root(w), root(-w), tip(w));
      return triangle(root(w), tip(w), tip(-w));
    case WebShape::letters:
      return canvas.text(
          web.webText.substr(spoke.index, 1), middle,
          centredText(fntVorlScore, ring.shade, spoke.length, uprightAt(spoke.theta)));
    case WebShape::slices:
      return drawArc(canvas, spoke.theta - w, spoke.theta + w, ring.centre,
                     spoke.tipR + ring.margin, ring.shade);
    case WebShape::zigzags: return drawZigzag(canvas, ring, spoke);
  }
}

// Swaying swings the tip up to pi / 3 to either side. Zigzags with more than 3 spokes swing by pi
// / webSize instead, which is half their spacing: 6 spokes give 30 degrees.
double tipThetaAt(const WebDecoration& web, double lvlTime) {
  if (!web.webSwaying) return web.webTipTheta;
  const double reach = pi / (web.webShape == WebShape::zigzags ? std::max(3, web.webSize) : 3);
  return std::cos(lvlTime * 3 / 70) * reach;
}

}  // namespace

void WebDecoration::draw(Canvas& canvas, const WebRing& ring, double lvlTime) const {
  const int dir = ring.row % 2 == 1 ? 1 : -1;
  const double spin = lvlTime * dir * webSpeed;
  // Beads turn even while swaying, since the tip angle changes only their size.
  const bool turning = !webSwaying || webShape == WebShape::beads;
  const double tipTheta = tipThetaAt(*this, lvlTime);
  const double rootR = ring.childR - rootDepth;
  for (int j = 0; j < webSize; ++j) {
    const double theta = twoPi * j / webSize + (turning ? spin / 30 : 0);
    // The spoke's own angle is part of the phase, so the pulse runs round the ring: where one
    // spoke is at full length, the one opposite is at 0.
    const double pulse = webRetracting ? 0.5 + 0.5 * std::sin(theta + spin / 9) : 1;
    const double length = ring.webLength * pulse;
    drawSpoke(canvas, *this, ring,
              {j, theta, tipTheta, dir, length, rootR, rootR + length * (ring.r - rootR)});
  }
}

// The fields are drawn from `random` in the order written, so moving or adding a draw changes the
// webs that a given sequence yields. webShapeCount must match the number of shapes, as the cast
// does not check it.
WebDecoration rollWeb(Random& random, double webSpeed) {
  WebDecoration web{.webShape = static_cast<WebShape>(random.whole(webShapeCount - 1)),
                    .webSize = random.whole(3, 12),
                    .webTipTheta = random.real(pi / 2),
                    .webRetracting = random.whole(5) == 0,
                    .webSwaying = random.whole(5) == 0,
                    .webSpeed = webSpeed};
  if (web.webShape == WebShape::letters) {
    web.webText = random.pick(webTextDict);
    // Replaces the rolled size, so that each spoke's index lies within the text.
    web.webSize = static_cast<int>(web.webText.size());
  }
  // Halving takes the rolled 3 to 12 down to 2 to 6. It comes before the test for four, so zigzags
  // rolled at 7 or 8 end with five spokes.
  if (web.webShape == WebShape::zigzags) web.webSize = (web.webSize + 1) / 2;
  if (web.webSize == 4) web.webSize = 5;
  return web;
}

// The canvas takes a box by its middle, size and turn, so the bar's length is the distance between
// its ends; the angle changes sign for the canvas.
void drawBar(Canvas& canvas, Vec2 from, Vec2 to, double width, Color color) {
  canvas.box((from + to) / 2, {getDist(from, to), width}, -toDegrees(getAngle(from, to)), color);
}

}  // namespace talven
