/*
 * Writes and reads the index of the baked art, and answers lookups from it. One template,
 * transferIndex, walks the index for both directions: encode runs it with a Writer, load with a
 * Reader, so the two layouts cannot drift apart. Atlas::load accepts an index only after checking
 * its structure and its quads, and the lookups rely on those checks instead of repeating them.
 * Measuring and laying out text share the same line splitting and glyph widths, so their sizes
 * agree.
 */
#include "platform/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace talven {
namespace {

constexpr std::uint32_t indexSignature = 0x54414c31;
constexpr char lineBreak = '#';

// The index is baked on the machine that reads it, so numbers are stored as they lie in memory.
struct Writer {
  std::string bytes;

  void number(auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
  void length(const auto& list) { number(static_cast<std::uint16_t>(list.size())); }
  void constant(std::uint32_t value) { number(value); }
};

struct Reader {
  std::string_view bytes;
  bool intact = true;

  void number(auto& value) {
    // Once a read falls short, `intact` stays false and each later read leaves its value as it
    // was, so the caller can run through the whole layout and check once at the end.
    intact = intact && bytes.size() >= sizeof value;
    if (!intact) return;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
  }
  void length(auto& list) {
    // Stays 0 after a failed read, so the list becomes empty and the loops over it end at once.
    std::uint16_t size = 0;
    number(size);
    list.resize(size);
  }
  void constant(std::uint32_t expected) {
    std::uint32_t value = 0;
    number(value);
    intact = intact && value == expected;
  }
};

void transferNumbers(auto& file, auto&... values) { (file.number(values), ...); }

void transferQuad(auto& file, auto& quad) {
  transferNumbers(file, quad.page, quad.x, quad.y, quad.width, quad.height, quad.left, quad.top,
                  quad.texelsPerUnit, quad.color.r, quad.color.g, quad.color.b);
}

// The layout of the index file, for a Writer and a Reader alike.
void transferIndex(auto& file, auto& index) {
  // The counts are stored so that an index baked for another number of sprites or fonts is
  // rejected before its arrays are misread.
  file.constant(indexSignature);
  file.constant(spriteCount);
  file.constant(fontCount);
  file.number(index.pageCount);
  for (auto& frames : index.sprites) {
    file.length(frames);
    // The length comes before the elements because a Reader resizes the list here, and the loop
    // then fills what it finds.
    for (auto& frame : frames) {
      file.length(frame);
      for (auto& quad : frame) transferQuad(file, quad);
    }
  }
  for (auto& glyph : index.glyphs) {
    transferQuad(file, glyph.quad);
    file.number(glyph.advance);
  }
  for (auto& font : index.fonts) transferNumbers(file, font.size, font.lineHeight, font.baseline);
}

bool isSound(const AtlasIndex& index) {
  // The 16-bit sums are computed as int and cannot wrap: 65535 + 1 is 65536, which is over the
  // page size. A NaN or infinity in any float makes the last sum not finite.
  const auto liesOnAPage = [&](const AtlasQuad& quad) {
    return quad.page < index.pageCount && quad.x + quad.width <= Atlas::pageSize &&
           quad.y + quad.height <= Atlas::pageSize && quad.texelsPerUnit > 0 &&
           std::isfinite(quad.left + quad.top + quad.texelsPerUnit);
  };
  for (const auto& frames : index.sprites) {
    // Atlas::layers divides by the frame count, so a sprite needs at least one frame. The frame
    // itself may be blank.
    if (frames.empty()) return false;
    for (const auto& frame : frames) {
      if (!std::ranges::all_of(frame, liesOnAPage)) return false;
    }
  }
  return std::ranges::all_of(index.glyphs, liesOnAPage, &AtlasIndex::Glyph::quad);
}

[[noreturn]] void reject(const std::filesystem::path& file) {
  throw std::runtime_error("Missing or damaged data file: " + file.string());
}

std::uintmax_t sizeOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) reject(file);
  return size;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  // Yields one line more than there are breaks: "a#" gives "a" and an empty line, and an empty
  // text gives one empty line. The views point into `text`.
  for (std::size_t end; (end = text.find(lineBreak)) != text.npos; text.remove_prefix(end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  return lines;
}

// How much of a text lies before its anchor.
double share(HAlign align) { return align == HAlign::left ? 0 : align == HAlign::centre ? 0.5 : 1; }
double share(VAlign align) { return align == VAlign::top ? 0 : align == VAlign::middle ? 0.5 : 1; }

}  // namespace

std::string AtlasIndex::encode() const {
  Writer writer;
  transferIndex(writer, *this);
  return writer.bytes;
}

Atlas Atlas::load(const std::filesystem::path& dataDir) {
  const std::filesystem::path indexFile = dataDir / AtlasIndex::fileName;
  std::string bytes(sizeOf(indexFile), '\0');
  std::ifstream(indexFile, std::ios::binary).read(bytes.data(), std::ssize(bytes));

  Atlas atlas;
  Reader reader{bytes};
  transferIndex(reader, atlas.index_);
  // Bytes left over mean a wrong layout just as missing ones do.
  if (!reader.intact || !reader.bytes.empty() || !isSound(atlas.index_)) reject(indexFile);

  atlas.texelFile_ = dataDir / AtlasIndex::texelFileName;
  // Two bytes for each of 2048 * 2048 texels make 8388608 bytes a page. The texel file is only
  // measured here, not read.
  constexpr std::uintmax_t pageBytes = sizeof(std::uint16_t) * pageSize * pageSize;
  if (sizeOf(atlas.texelFile_) != pageBytes * atlas.index_.pageCount) reject(atlas.texelFile_);
  return atlas;
}

int Atlas::pageCount() const { return index_.pageCount; }

const std::filesystem::path& Atlas::texelFile() const { return texelFile_; }

int Atlas::frameCount(Sprite sprite) const {
  return static_cast<int>(index_.sprites[static_cast<std::size_t>(sprite)].size());
}

std::span<const AtlasQuad> Atlas::layers(Sprite sprite, double frame) const {
  const int count = frameCount(sprite);
  // fmod comes before the cast so that a huge frame number still fits an int. Its result keeps the
  // sign, hence the added count below: with 4 frames, -1.5 floors to -2, and (-2 + 4) % 4 picks
  // frame 2.
  const int turn = std::isfinite(frame) ? static_cast<int>(std::fmod(std::floor(frame), count)) : 0;
  return index_.sprites[static_cast<std::size_t>(sprite)][(turn + count) % count];
}

Vec2 Atlas::measure(Font font, std::string_view text) const {
  const AtlasIndex::FontMetrics& metrics = index_.fonts[static_cast<std::size_t>(font)];
  Vec2 size;
  for (const std::string_view line : linesOf(text)) {
    size.x = std::max(size.x, widthInEms(line) * metrics.size);
    size.y += metrics.lineHeight;
  }
  return size;
}

std::vector<PlacedGlyph> Atlas::layOut(Font font, std::string_view text, HAlign halign,
                                       VAlign valign) const {
  const AtlasIndex::FontMetrics& metrics = index_.fonts[static_cast<std::size_t>(font)];
  const std::vector<std::string_view> lines = linesOf(text);
  std::vector<PlacedGlyph> placed;
  placed.reserve(text.size());
  // The pen starts on the first baseline. With line height 20, baseline 15 and two lines aligned
  // to the middle, that is 15 - 0.5 * 20 * 2 = -5, and the second line lies at 15.
  Vec2 pen{0, metrics.baseline - share(valign) * metrics.lineHeight * std::ssize(lines)};
  for (const std::string_view line : lines) {
    pen.x = -share(halign) * widthInEms(line) * metrics.size;
    for (const char character : line) {
      const AtlasIndex::Glyph& next = glyph(character);
      // Blank glyphs only move the pen. The quad pointers lead into this Atlas's own index, so the
      // result must not outlive it.
      if (next.quad.width > 0) placed.push_back({&next.quad, pen, metrics.size});
      pen.x += next.advance * metrics.size;
    }
    pen.y += metrics.lineHeight;
  }
  return placed;
}

const AtlasIndex::Glyph& Atlas::glyph(char character) const {
  const bool baked = character >= AtlasIndex::firstGlyph && character <= AtlasIndex::lastGlyph;
  // Works byte by byte: a character that takes two bytes in UTF-8 shows as two question marks.
  return index_.glyphs[(baked ? character : '?') - AtlasIndex::firstGlyph];
}

double Atlas::widthInEms(std::string_view line) const {
  double width = 0;
  for (const char character : line) width += glyph(character).advance;
  return width;
}

}  // namespace talven
