/*
 * Draws with the real renderer into an offscreen picture and compares the pixels read back with
 * what geometry predicts. A test calls begin, which clears to black and sets the view, then draws,
 * then takes a Shot. Shot::ink sums the brightness to check areas, and Shot::worstError compares
 * the pixels one by one with a formula. The formulas share coverage, which models an edge as a
 * ramp one pixel wide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/atlas.h"
#include "platform/random.h"
#include "platform/sdl/offscreen.h"
#include "platform/texels.h"

namespace talven {
namespace {

constexpr int width = 250;  // not a whole number of cells
constexpr int height = 150;
constexpr Vec2 display{width, height};
constexpr View wholeDisplay{.size = display};
constexpr Vec2 middle = display / 2;

// The green of each pixel, 0 to 1.
struct Shot {
  // Rows are packed without padding, three bytes to a pixel, and + 1 picks the green.
  double at(int x, int y) const { return rgb[(y * width + x) * 3 + 1] / 255.0; }

  // For white on black this is the painted area in pixels, as a half-covered pixel adds a half.
  double ink() const {
    double sum = 0;
    for (int i = 0; i < width * height; ++i) sum += at(i % width, i / width);
    return sum;
  }

  // The largest difference from what `expected` gives for a pixel's centre.
  template <class Expected>
  double worstError(Expected expected) const {
    double worst = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        worst = std::max(worst, std::abs(at(x, y) - expected(Vec2{x + 0.5, y + 0.5})));
      }
    }
    return worst;
  }

  std::vector<std::uint8_t> rgb;
};

// Takes the signed distance from the edge in pixels, positive inside. A pixel centred on the edge
// gives 0.5, one half a pixel further in gives 1, and one half a pixel out gives 0.
double coverage(double pixelsInside) { return std::clamp(pixelsInside + 0.5, 0.0, 1.0); }

class RendererTest : public testing::Test {
 protected:
  // Returns the same canvas each time, so a reference kept from an earlier picture can go on
  // drawing after another begin.
  Canvas& begin(const View& view = wholeDisplay) {
    offscreen.canvas().begin(view, black);
    return offscreen.canvas();
  }
  Shot shot() { return {offscreen.readRgb()}; }

  Atlas atlas = Atlas::load(TALVEN_DATA_DIR);
  // Built from the atlas, so it must be declared after it.
  Offscreen offscreen{atlas, width, height};
};

TEST_F(RendererTest, AnEdgeIsSmoothAndInPlaceAtAnyZoom) {
  struct Case {
    double viewWidth, radius, angle;
  };
  for (const Case c : {Case{250, 60, 0}, {1e-4, 218, 0}, {1136, 1e7, 30}, {1e10, 3e9, -100}}) {
    const Vec2 size = display * (c.viewWidth / width);
    const View view{.pos = Vec2{568, 320} - size / 2, .size = size, .angle = c.angle};
    // (0.6, 0.8) has length 1, so the disc's edge runs through the middle of the picture whatever
    // the radius and zoom.
    const Vec2 centre = view.centre() + Vec2{0.6, 0.8} * c.radius;
    begin(view).disc(centre, c.radius, white);
    const double error = shot().worstError([&](Vec2 pixel) {
      // The distance is in room units; width / size.x turns it into pixels. For the view 1e-4 wide
      // that is 2.5 million pixels to a unit.
      return coverage((c.radius - length(view.toRoom(pixel, display) - centre)) * width / size.x);
    });
    EXPECT_LT(error, 0.02) << c.viewWidth;
  }
}

TEST_F(RendererTest, APileOfRingsLooksAsIfEachWerePaintedWholeOverTheLast) {
  struct Ring {
    Vec2 centre;
    double inner, outer;
    Paint paint;
  };
  Random random;
  // With no outer edge, this paints the whole picture white except for a hole of radius 40.
  std::vector<Ring> rings{{middle, 40, std::numeric_limits<double>::infinity(), white}};
  for (int i = 0; i < 60; ++i) {
    const double outer = random.real(8, 70);
    // Every fourth shape is a band 4 wide and the others are discs. Their inner radius is -1
    // because 0 would still give coverage 0.5 at the very centre and thin it out.
    rings.push_back({{random.real(width), random.real(height)},
                     i % 4 == 1 ? outer - 4 : -1,
                     outer,
                     {i % 2 == 0 ? black : white, i % 3 == 0 ? 0.4 : 1}});
  }
  Canvas& canvas = begin();
  for (const Ring& ring : rings) canvas.ring(ring.centre, ring.inner, ring.outer, ring.paint);

  const double error = shot().worstError([&](Vec2 pixel) {
    double green = 0;
    for (const Ring& ring : rings) {
      const double distance = length(pixel - ring.centre);
      const double covered = coverage(ring.outer - distance) - coverage(ring.inner - distance);
      // The order matters, as each ring is blended over the result of those before. White at alpha
      // 0.4 that half covers a black pixel leaves 0.2.
      green = std::lerp(green, ring.paint.color.g / 255.0, covered * ring.paint.alpha);
    }
    return green;
  });
  EXPECT_LT(error, 0.03);
}

TEST_F(RendererTest, ShapesThatMeetShowNoSeam) {
  // The picture should be white throughout. If two edges that each half cover a pixel were simply
  // blended over black, it would reach 0.75, far beyond the tolerance.
  const auto seam = [&] { return shot().worstError([](Vec2) { return 1; }); };
  Canvas& canvas = begin();
  // The corners are about 146 from the middle, so a radius of 500 leaves only the joints between
  // slices in sight.
  for (int i = 0; i < 9; ++i) canvas.slice(middle, 500, 0.1 + i * twoPi / 9, twoPi / 9, white);
  EXPECT_LT(seam(), 0.02) << "slices";

  begin();
  for (const double angle : {0.3, 0.3 + pi}) {
    // The second half's black goes down after the first half's white, so any of it that spills
    // over the shared edge would show.
    canvas.halfDisc(middle, 510, angle, black);
    canvas.halfDisc(middle, 500, angle, white);
  }
  EXPECT_LT(seam(), 0.02) << "outlined halves";

  begin();
  canvas.rect({-10, -10}, {100.5, 200}, white);
  // The corners may be given in either order. The two meet at 100.5, right through the centres of
  // a column of pixels.
  canvas.rect({300, -10}, {100.5, 200}, white);
  EXPECT_LT(seam(), 0.02) << "rectangles";
}

TEST_F(RendererTest, ASliceRunsClockwiseFromItsStart) {
  for (const double span : {0.5, 2.0, pi, 4.0, 5.8, twoPi}) {
    begin().slice(middle, 70, 0, span, {white, 0.8});
    const Shot slice = shot();
    // The area of a slice is span / 2 * r * r: a span of 0.5 gives 1225 pixels, or 980 at alpha
    // 0.8.
    EXPECT_NEAR(slice.ink(), 0.8 * span / 2 * 70 * 70, 10) << span;
    // This pixel lies about 0.11 radians past the start with y pointing down, so even the shortest
    // slice must cover it if it runs clockwise.
    EXPECT_NEAR(slice.at(width / 2 + 50, height / 2 + 5), 0.8, 0.01) << span;
  }
}

TEST_F(RendererTest, ThingsThinnerThanAPixelKeepTheirWeightAsTheyMove) {
  // The middle is a corner shared by four pixels, so these offsets put the shape on a corner, a
  // centre, an edge and a place in between.
  for (const Vec2 offset : {Vec2{0, 0}, {0.5, 0.5}, {0.5, 0}, {0.2, 0.7}}) {
    begin().disc(middle + offset, 0.4, white);
    EXPECT_NEAR(shot().ink(), pi * 0.4 * 0.4, 0.04);
    // The corner radius of 20 is far more than half the height, yet the area must stay 100 * 0.3 =
    // 30.
    begin().box(middle + offset, {100, 0.3}, 20, white);
    EXPECT_NEAR(shot().ink(), 30, 1);
  }
}

TEST_F(RendererTest, SpritesAndTextFollowTheirStyleAndTheView) {
  begin().sprite(sprPlayerM, middle, {});
  const Shot upright = shot();
  // A blank picture would pass the comparison below.
  EXPECT_GT(upright.ink(), 100);
  // A quarter turn counter-clockwise, undone by the view's.
  begin({.size = display, .angle = 90})
      .sprite(sprPlayerM, middle, {.scale = {-1, 1}, .degrees = 90});
  const auto mirrored = [&](Vec2 p) {
    return upright.at(static_cast<int>(width - p.x), static_cast<int>(p.y));
  };
  EXPECT_LT(shot().worstError(mirrored), 0.03);

  // The shift brings a point inside the hugely enlarged sprite to the middle, so one solid part
  // must fill the whole picture.
  begin().sprite(sprPlayerM, middle + Vec2{0.5, 28} * 1e6, {.frame = 53, .scale = {1e6, 1e6}});
  EXPECT_EQ(shot().ink(), width * height);

  begin().text("Talven", {10, 10}, {.font = fntMenu});
  const double ink = shot().ink();
  EXPECT_GT(ink, 100);
  begin().text("Talven", {10, 10}, {.font = fntMenu, .paint = {white, 0.5}, .scale = 2});
  // Twice the scale gives four times the area, and half the alpha halves it again.
  EXPECT_NEAR(shot().ink(), 2 * ink, ink / 10);
}

TEST_F(RendererTest, ALargeSpriteLosesNoDetailToTheGrid) {
  const Texels texels(atlas);
  for (const Sprite sprite : {sprPlayerF, sprPlayerMBg, sprBat, sprBoss1Bg, sprLock}) {
    const AtlasQuad& quad = atlas.layers(sprite, 0).back();
    // The quad becomes 300 pixels high, twice the picture, so it overshoots at top and bottom and
    // only its sides need a check.
    const double zoom = 300.0 / quad.height;  // pixels per texel
    const double scale = zoom * quad.texelsPerUnit;
    const Vec2 corner = middle - Vec2{quad.width / 2.0, quad.height / 2.0} * zoom;
    // The sprite is placed by its origin, so the quad's own offset is taken off to land its corner
    // where the formula expects it.
    begin().sprite(sprite, corner - Vec2{quad.left, quad.top} * scale, {.scale = {scale, scale}});
    const Shot drawn = shot();
    const double error = drawn.worstError([&](Vec2 pixel) {
      const Vec2 texel = (pixel - corner) / zoom;
      if (texel.x < 0 || texel.x >= quad.width) return 0.0;
      const double depth = texels.at(quad, static_cast<int>(texel.x), static_cast<int>(texel.y));
      const bool onAnEdge = std::abs(depth) < 1 + 1 / zoom;
      // Within a texel and a pixel of an edge the drawn value is compared with itself, so only the
      // plain inside and outside are judged.
      if (onAnEdge) return drawn.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
      return depth > 0 ? 1.0 : 0.0;
    });
    EXPECT_LT(error, 0.02) << nameOf(sprite);
  }
}

TEST_F(RendererTest, DrawsNothingForShapesWithoutSizeOrPlace) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  Canvas& canvas = begin();
  // Tried in turn as a radius, a span and an alpha.
  for (const double bad : {0.0, -5.0, nan}) {
    canvas.disc(middle, bad, white);
    canvas.slice(middle, 50, 1, bad, white);
    canvas.disc(middle, 50, {white, bad});
  }
  canvas.disc({nan, 0}, 50, white);
  canvas.rect({20, 20}, {20, 90}, white);
  canvas.rect({20, 20}, {nan, 90}, white);
  canvas.sprite(sprPlayerM, middle, {.scale = {0, 1}});
  canvas.sprite(sprPlayerM, {nan, 0}, {});
  EXPECT_EQ(shot().ink(), 0);
  begin({.size = {0, 0}}).disc({}, 50, white);
  EXPECT_EQ(shot().ink(), 0);
}

}  // namespace
}  // namespace talven
