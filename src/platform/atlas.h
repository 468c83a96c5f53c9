#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace talven {

// One distance field in the atlas, trimmed to its ink, and where it lies around an origin.
struct AtlasQuad {
  std::uint16_t page = 0;
  std::uint16_t x = 0, y = 0, width = 0, height = 0;  // texels
  float left = 0, top = 0;  // the rectangle's top left corner, in units from the origin
  float texelsPerUnit = 1;
  Color color = white;  // multiplied by the tint; white unless the sprite has colours of its own
};

// A glyph as `Atlas::layOut` places it: its quad, scaled by `scale`, has its origin at `pen`.
struct PlacedGlyph {
  const AtlasQuad* quad = nullptr;
  Vec2 pen;
  double scale = 1;
};

// Where each sprite frame and glyph lies, and the fonts' measures: what the baker writes.
struct AtlasIndex {
  static constexpr std::string_view fileName = "atlas.index";
  static constexpr std::string_view texelFileName = "atlas.texels";
  static constexpr char firstGlyph = ' ';
  static constexpr char lastGlyph = '~';

  // In ems, with the pen on the baseline. A space has a quad of no width.
  struct Glyph {
    AtlasQuad quad;
    float advance = 0;
  };
  // In pixels; the baseline counts from the top of the line box.
  struct FontMetrics {
    float size = 0, lineHeight = 0, baseline = 0;
  };
  using Frame = std::vector<AtlasQuad>;

  std::uint16_t pageCount = 0;
  std::array<std::vector<Frame>, spriteCount> sprites;
  std::array<Glyph, lastGlyph - firstGlyph + 1> glyphs;
  std::array<FontMetrics, fontCount> fonts;

  // The contents of the index file.
  std::string encode() const;
};

// The baked art as the game looks it up. The index is small; the texels are a file of their own
// that only a renderer reads.
class Atlas {
 public:
  // Pages are square. A texel is a half float: the distance to the ink's edge in texels, positive
  // inside. Every quad has at least `padding` texels of outside around its ink.
  static constexpr int pageSize = 2048;
  static constexpr int padding = 3;

  // Throws std::runtime_error, naming the file, when it is missing or damaged.
  static Atlas load(const std::filesystem::path& dataDir);

  int pageCount() const;
  // The pages one after another, each in rows from the top.
  const std::filesystem::path& texelFile() const;

  int frameCount(Sprite sprite) const;
  // A frame's layers from back to front; none for a blank frame. See SpriteStyle::frame.
  std::span<const AtlasQuad> layers(Sprite sprite, double frame) const;

  // Unscaled size of a text: its widest line by its line boxes. "#" breaks the line.
  Vec2 measure(Font font, std::string_view text) const;
  // The glyphs of a text around an anchor at (0, 0), before the text's scale and rotation.
  std::vector<PlacedGlyph> layOut(Font font, std::string_view text, HAlign halign,
                                  VAlign valign) const;

 private:
  const AtlasIndex::Glyph& glyph(char character) const;
  double widthInEms(std::string_view line) const;

  AtlasIndex index_;
  std::filesystem::path texelFile_;
};

}  // namespace talven
