// Draws frames of the baked art side by side, each sprite over its fill, for the eye to judge.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "art/baked_art.h"
#include "art/picture.h"
#include "foundation/palette.h"

namespace talven::art {
namespace {

constexpr const char* usage =
    "usage: contact_sheet OUT.png SCALE TONE SPRITE[:FIRST[-LAST]]... [TONE SPRITE...]...\n"
    "TONE is dark, light, shade1, shade2, red-on-dark or red-on-light.\n";

constexpr int sheetWidth = 1800;
constexpr double gap = 8;
constexpr Palette palette;

struct Tone {
  std::string_view name;
  Color background, fill, body;
};

// The first entry applies until an argument names another. In the two shade tones the fill differs
// from the background, so it can be seen apart from it.
constexpr Tone tones[] = {
    {"dark", palette.color1, palette.color1, palette.color2},
    {"light", palette.color2, palette.color2, palette.color1},
    {"shade1", palette.color1, palette.shade1, palette.color2},
    {"shade2", palette.color2, palette.shade2, palette.color1},
    {"red-on-dark", palette.color1, palette.color1, palette.colorRed},
    {"red-on-light", palette.color2, palette.color2, palette.colorRed},
};

// Some frames of one sprite.
struct Strip {
  Sprite sprite{};
  // Both ends are included, and frames count from 0.
  int first = 0, last = 0;
};

struct Mark {
  Shape shape;
  Color color;
};

std::optional<Sprite> spriteNamed(std::string_view name) {
  const auto found = std::ranges::find(spriteNames, name);
  if (found == spriteNames.end()) return std::nullopt;
  return static_cast<Sprite>(found - spriteNames.begin());
}

// A fill is a sprite of its own, with the same name plus "Bg" or "BG". Empty if there is neither.
std::optional<Sprite> fillOf(Sprite sprite) {
  const std::string name(nameOf(sprite));
  const std::optional<Sprite> fill = spriteNamed(name + "Bg");
  return fill ? fill : spriteNamed(name + "BG");
}

// A bare name means all frames, "NAME:3" only frame 3, and "NAME:3-7" frames 3 to 7.
Strip parseStrip(const std::string& argument, const Atlas& atlas) {
  const std::size_t colon = argument.find(':');
  const std::optional<Sprite> sprite = spriteNamed(argument.substr(0, colon));
  if (!sprite) throw std::runtime_error("No such sprite or tone: " + argument);
  if (colon == argument.npos) return {*sprite, 0, atlas.frameCount(*sprite) - 1};
  const std::size_t dash = argument.find('-');
  // stoi stops at the dash, so "3-7" gives 3 for the first frame. Without a dash the last frame is
  // read from behind the colon again, and equals the first.
  return {*sprite, std::stoi(argument.substr(colon + 1)),
          std::stoi(argument.substr((dash == argument.npos ? colon : dash) + 1))};
}

// Lays frames out in rows, like words on a page.
class Sheet {
 public:
  // The art is kept by reference and has to outlive the sheet.
  Sheet(const BakedArt& art, double scale) : art_(art), scale_(scale) {}

  // The frames of a strip share one box, so that they show how the figure moves within it.
  void add(const Strip& strip, const Tone& tone) {
    Bounds box;
    for (int frame = strip.first; frame <= strip.last; ++frame) {
      const Shape shape = art_.shapeOf(strip.sprite, frame).scaled(scale_);
      // Equal corners mean that no shape has been taken in yet, so the first one replaces the box
      // instead of being joined to its initial corners. Empty frames do not affect it.
      if (!shape.empty()) box = box.min == box.max ? shape.bounds() : box.joined(shape.bounds());
    }
    // Added after scaling, so the gap is the same at every scale.
    box = box.grown(gap);
    for (int frame = strip.first; frame <= strip.last; ++frame) {
      const Vec2 size = box.max - box.min;
      const Vec2 corner = claim(size);
      // The background is a little larger than its cell, so that neighbours overlap and no seam
      // shows between them. Marks are painted in the order they are added: background, fill, body.
      marks_.push_back({roundedBox(corner + size / 2, size + Vec2{1, 1}, 0), tone.background});
      if (const auto fill = fillOf(strip.sprite))
        addFrame(*fill, frame, corner - box.min, tone.fill);
      // Taking off box.min puts the corner of the shared box on the corner of the cell. The fill
      // gets the same origin and frame number, and so lines up with the body.
      addFrame(strip.sprite, frame, corner - box.min, tone.body);
    }
  }

  void save(const std::filesystem::path& file) const {
    // The height is known only once every strip is laid out, which is why marks are collected
    // first and painted here.
    Picture picture(sheetWidth, static_cast<int>(bottom_));
    for (const auto& [shape, color] : marks_) picture.paint(shape, color);
    picture.save(file);
  }

 private:
  // Cells 500 wide land at x 0, 500 and 1000. A fourth would reach 2000, past the width of 1800,
  // and starts a new row at x 0. That row begins below the tallest cell so far, so cells of
  // different heights do not run into each other.
  Vec2 claim(Vec2 size) {
    if (pen_.x + size.x > sheetWidth) pen_ = {0, bottom_};
    const Vec2 corner = pen_;
    pen_.x += size.x;
    bottom_ = std::max(bottom_, corner.y + size.y);
    return corner;
  }

  void addFrame(Sprite sprite, int frame, Vec2 origin, Color tint) {
    const std::span<const AtlasQuad> layers = art_.atlas().layers(sprite, frame);
    // One layer that is not white is enough for all layers of the frame to keep their own colours.
    // Only a frame that is white throughout takes the tint.
    const bool coloured =
        std::ranges::any_of(layers, [](auto& quad) { return quad.color != white; });
    for (const AtlasQuad& quad : layers) {
      marks_.push_back(
          {art_.shapeOf(quad).scaled(scale_).moved(origin), coloured ? quad.color : tint});
    }
  }

  const BakedArt& art_;
  double scale_;
  std::vector<Mark> marks_;
  Vec2 pen_;
  double bottom_ = 0;
};

void drawSheet(const std::vector<std::string>& arguments) {
  const BakedArt art(TALVEN_DATA_DIR);
  Sheet sheet(art, std::stod(arguments[1]));
  const Tone* tone = tones;
  for (const std::string& argument : std::span(arguments).subspan(2)) {
    // Tone names are tried first, and a tone stays in force for all sprites after it. Anything
    // else has to be a strip, or parseStrip throws.
    if (const Tone* named = std::ranges::find(tones, argument, &Tone::name);
        named != std::end(tones)) {
      tone = named;
    } else {
      sheet.add(parseStrip(argument, art.atlas()), *tone);
    }
  }
  sheet.save(arguments[0]);
}

}  // namespace
}  // namespace talven::art

int main(int argc, char** argv) {
  // The program's own name counts too, so this asks for an output file, a scale and at least two
  // more arguments.
  if (argc < 5) {
    std::fputs(talven::art::usage, stderr);
    return 2;
  }
  try {
    talven::art::drawSheet({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "contact_sheet: %s\n", error.what());
    return 1;
  }
}
