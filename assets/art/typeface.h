#pragma once

#include <array>
#include <filesystem>

#include "art/shape.h"
#include "platform/atlas.h"

namespace talven::art {

// The outlines of the game's one typeface, and the fonts that are cut from it.
class Typeface {
 public:
  // In ems, with the pen at the origin, on the baseline.
  struct Letter {
    Shape shape;
    double advance = 0;
  };

  static constexpr double capHeight = 0.7;  // ems

  // Throws std::runtime_error when the font file cannot be read.
  explicit Typeface(const std::filesystem::path& file);

  const Letter& letter(char character) const;

 private:
  void setDigitsInEqualCells();
  void giveSerifsToI();

  std::array<Letter, AtlasIndex::lastGlyph + 1> letters_;
};

AtlasIndex::FontMetrics metricsOf(Font font);

}  // namespace talven::art
