/*
 * Checks the baked art and the text atlas against what the drawing code relies on. The shape tests
 * sample signed distances, negative inside the ink, to prove that one shape covers, shows through
 * or stays within another. The others check frame counts, text layout and the errors for bad
 * files. All of them read the data in TALVEN_DATA_DIR, and the last one copies part of it to a
 * temporary directory to damage it there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "art/baked_art.h"
#include "foundation/frames.h"
#include "support/temp_dir.h"

namespace talven::art {
namespace {

class Art : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one loads the art again.
  const BakedArt art{TALVEN_DATA_DIR};

  // Whether `fits` holds for the points of a shape's ink, tried on a fine grid.
  static bool allInk(const Shape& shape, const std::function<bool(Vec2)>& fits) {
    // Steps of half a unit can miss details finer than that. A shape with no ink on the grid
    // passes without `fits` being asked.
    const auto [min, max] = shape.bounds();
    for (Vec2 p = min; p.y < max.y; p.y += 0.5) {
      for (p.x = min.x; p.x < max.x; p.x += 0.5) {
        if (shape.distance(p) < 0 && !fits(p)) return false;
      }
    }
    return true;
  }
};

TEST_F(Art, EveryFrameThatTheGameAsksForIsDrawn) {
  struct Expected {
    std::string_view pattern;  // of sprite names; the first match counts
    int last;
    std::vector<int> blank;
  };
  // Order matters, as the first match wins: DoubleChaser stands before Double, and Double before
  // Chaser. The patterns must match the whole name, hence the .* around them.
  const Expected table[] = {
      {"sprPlayer.*Cutscene.*", 30},
      {"sprPlayer.*Fall.*", 11},
      {".*Player.*", FRAMEPLAYERCHASESTOPEND, {FRAMEPLAYERDIGFLIP}},
      {".*SpikePlain.*", FRAMESPIKEHIDEEND, {FRAMESPIKEHIDEEND}},
      {".*DoubleChaser.*", FRAMECDSPIKEFLIPEND, {FRAMECDSPIKEFLIPSWITCH}},
      {".*Double.*", FRAMEDSPIKEHIDEEND, {FRAMEDSPIKEFLIPSWITCH, FRAMEDSPIKEHIDEEND}},
      {".*BatChaser.*", FRAMECFSPIKECHASEEND},
      {".*Bat.*", FRAMEFSPIKEHIDEEND, {FRAMEFSPIKEHIDEEND}},
      {".*Chaser.*", FRAMECSPIKERUNEND},
      {".*Jumping.*", FRAMEJSPIKEHIDEEND, {FRAMEJSPIKEHIDEEND}},
      {".*Tall.*", FRAMETSPIKEHIDEEND, {FRAMETSPIKEHIDEEND}},
      {"sprBoss1Bg", 32},
      {"sprBoss[12]", 32, {0}},
      {"sprBossPartner", 25, {0}},
      {"sprBoss3.*", 9},
      {"sprWorldTitle.*", 4},
      {".*(Btn|Skull).*", 1},
      {".*", 0},
  };
  for (std::size_t s = 0; s < spriteCount; ++s) {
    const auto sprite = static_cast<Sprite>(s);
    const std::string name(nameOf(sprite));
    // The last row matches every name, so the result can be dereferenced without a check.
    const Expected& expected = *std::ranges::find_if(table, [&](const Expected& row) {
      return testing::Value(name, testing::MatchesRegex(row.pattern));
    });
    EXPECT_EQ(art.atlas().frameCount(sprite), expected.last + 1) << name;
    std::vector<int> blank;
    for (int frame = 0; frame <= expected.last; ++frame) {
      if (art.atlas().layers(sprite, frame).empty()) blank.push_back(frame);
    }
    // Compared as whole lists, so a frame that is drawn but expected blank fails as well. Frames
    // are gathered in rising order, and the table must list them so.
    EXPECT_EQ(blank, expected.blank) << name;
  }
}

TEST_F(Art, ZoomsFindTheEyeAndTheSolidBody) {
  const std::pair<Sprite, Sprite> people[] = {
      {sprPlayerM, sprPlayerMBg},         {sprPlayerF, sprPlayerFBg},
      {sprPlayerM2, sprPlayerM2Bg},       {sprPlayerF2, sprPlayerF2Bg},
      {sprVorlPlayerM, sprVorlPlayerMBg}, {sprVorlPlayerF, sprVorlPlayerFBg}};
  constexpr Vec2 eye{2.5, -44};
  for (const auto& [body, fill] : people) {
    SCOPED_TRACE(nameOf(body));
    // The eye is a hole in the body's ink with the fill behind it, so a point must be outside the
    // one and inside the other. Both shapes are fetched once here and not for each grid point.
    const auto showsFill = [open = art.shapeOf(body, 0), behind = art.shapeOf(fill, 0)](Vec2 p) {
      return open.distance(p) > 0 && behind.distance(p) < 0;
    };
    EXPECT_TRUE(allInk(disc(eye, 1.8), showsFill));
    for (int frame = FRAMEWINSTARTSOLO; frame <= FRAMEWINENDSOLO; ++frame) {
      for (const double y : {-25.5, -27.5, -30.0, -51.0, -52.0, -53.0}) {
        // At the largest scale the screen is one unit wide.
        EXPECT_LT(art.shapeOf(body, frame).distance({-0.5, y}), -0.6) << frame << " at " << y;
      }
    }
  }
}

TEST_F(Art, AStruckBossHoldsItsNextFaceInItsMouth) {
  struct Link {
    Sprite sprite;
    int frame;
    double drop, scale, degrees;  // of the copy, in the units of the face that holds it
  };
  // The partner's boss is drawn at 1/35 of its radius, and its copies from 1/27.
  constexpr double first = 35.0 / 27;
  // The partner's boss is tried twice: its first copy has a scale of about 0.527 and a drop of
  // about 15.6, the later ones 0.40625 and 12.
  for (const Link link :
       {Link{sprBoss1, 25, 12, 0.40625, 0},
        Link{sprBossPartner, 25, 12 * first, 0.40625 * first, 180},
        Link{sprBossPartner, 25, 12, 0.40625, 180}, Link{sprBoss2, 27, 22, 0.4375, 60}}) {
    const Shape face = art.shapeOf(link.sprite, link.frame);
    // The move comes last, so the drop stays in the units of the holding face and is neither
    // scaled nor turned.
    const Shape copy = face.scaled(link.scale).turned(link.degrees).moved({0, link.drop});
    EXPECT_TRUE(allInk(copy, [&](Vec2 p) { return face.distance(p) < 0; })) << nameOf(link.sprite);
  }
}

TEST_F(Art, BossFacesStayOnTheirDiscs) {
  const std::pair<Sprite, double> bosses[] = {{sprBoss1, 22},       {sprBoss1Bg, 22.1},
                                              {sprBossPartner, 35}, {sprBoss2, 48},
                                              {sprBoss3_1, 50},     {sprBoss3_2, 50}};
  for (const auto& [sprite, radius] : bosses) {
    for (int frame = 0; frame < art.atlas().frameCount(sprite); ++frame) {
      // Tries 120 points on the rim; at radius 48 they lie about 2.5 units apart. The assertion
      // ends the test at the first failure, which keeps one bad face from flooding the log.
      for (int degrees = 0; degrees < 360; degrees += 3) {
        ASSERT_GT(art.shapeOf(sprite, frame).distance(polar(radius, degrees)), 0)
            << nameOf(sprite) << " frame " << frame;
      }
    }
  }
}

TEST(AtlasText, TimersKeepTheirWidthAndLinesAlignOneByOne) {
  const Atlas atlas = Atlas::load(TALVEN_DATA_DIR);
  // Different digits in the same layout must measure alike, or a running timer would jitter.
  EXPECT_EQ(atlas.measure(fntScore, "11:17.41"), atlas.measure(fntScore, "00:08.96"));

  const Vec2 line = atlas.measure(fntMenu, "a a");
  // A # breaks the line. The empty line after the last one still counts for the height, and the
  // widest line sets the width.
  EXPECT_EQ(atlas.measure(fntMenu, "a#a a#"), (Vec2{line.x, 3 * line.y}));

  // Spaces and breaks yield no glyphs, which leaves three: the lone a of the first line, then the
  // two of the second. With right alignment the first and third share an x, and the second starts
  // a full line width left of the anchor.
  const auto glyphs = atlas.layOut(fntMenu, "a#a a", HAlign::right, VAlign::bottom);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_NEAR(glyphs[0].pen.x, glyphs[2].pen.x, 1e-4);
  EXPECT_NEAR(glyphs[1].pen.x, -line.x, 1e-4);
  EXPECT_NEAR(glyphs[1].pen.y - glyphs[0].pen.y, line.y, 1e-4);
  // With bottom alignment the last line's pen lies above the anchor, by less than one line.
  EXPECT_THAT(glyphs[1].pen.y, testing::AllOf(testing::Lt(0), testing::Gt(-line.y)));
}

// Each step damages one more thing, and the error must name the file at fault. In the last step
// both files are bad and the index is named, so it has to be checked before the texels.
TEST(AtlasFiles, AMissingOrDamagedFileIsNamed) {
  namespace fs = std::filesystem;
  const TempDir dir;
  const auto expectRejected = [&](std::string_view file) {
    EXPECT_THAT([&] { Atlas::load(dir.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file)));
  };
  expectRejected(AtlasIndex::fileName);

  const fs::path index = dir.path() / AtlasIndex::fileName;
  fs::copy_file(fs::path(TALVEN_DATA_DIR) / AtlasIndex::fileName, index);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(dir.path() / AtlasIndex::texelFileName) << "too short";
  expectRejected(AtlasIndex::texelFileName);

  fs::resize_file(index, fs::file_size(index) / 2);
  expectRejected(AtlasIndex::fileName);
}

}  // namespace
}  // namespace talven::art
