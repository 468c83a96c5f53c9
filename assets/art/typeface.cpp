#include "art/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace talven::art {
namespace {

// Collects a glyph's outline as closed polygons, in ems.
struct Tracer {
  static constexpr int piecesPerCurve = 6;

  double unitsPerEm = 1;
  std::vector<std::vector<Vec2>> loops;

  Vec2 point(const FT_Vector* v) const { return {v->x / unitsPerEm, -v->y / unitsPerEm}; }

  static int moveTo(const FT_Vector* to, void* user) {
    static_cast<Tracer*>(user)->loops.emplace_back();
    return lineTo(to, user);
  }
  static int lineTo(const FT_Vector* to, void* user) {
    Tracer& self = *static_cast<Tracer*>(user);
    self.loops.back().push_back(self.point(to));
    return 0;
  }
  static int conicTo(const FT_Vector* pull, const FT_Vector* to, void* user) {
    Tracer& self = *static_cast<Tracer*>(user);
    const Vec2 from = self.loops.back().back();
    for (int i = 1; i <= piecesPerCurve; ++i) {
      const double t = static_cast<double>(i) / piecesPerCurve;
      self.loops.back().push_back(bezier(from, self.point(pull), self.point(to), t));
    }
    return 0;
  }
  // TrueType outlines have no cubic curves.
  static int cubicTo(const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return 1; }
};

void check(FT_Error error, const std::filesystem::path& file) {
  if (error != 0) throw std::runtime_error("Cannot read the font " + file.string());
}

// A font whose capitals sit in the middle of its line box.
AtlasIndex::FontMetrics centred(float size, float lineHeight) {
  return {size, lineHeight, static_cast<float>(lineHeight + size * Typeface::capHeight) / 2};
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  check(FT_Init_FreeType(&library), file);
  const std::shared_ptr<FT_LibraryRec_> closesLibraryAndFace(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  check(FT_New_Face(library, file.c_str(), 0, &face), file);

  const FT_Outline_Funcs callbacks{Tracer::moveTo, Tracer::lineTo, Tracer::conicTo,
                                   Tracer::cubicTo};
  for (char character = AtlasIndex::firstGlyph; character <= AtlasIndex::lastGlyph; ++character) {
    check(FT_Load_Char(face, character, FT_LOAD_NO_SCALE), file);
    Tracer tracer{static_cast<double>(face->units_per_EM)};
    check(FT_Outline_Decompose(&face->glyph->outline, &callbacks, &tracer), file);
    letters_.at(character) = {contours(tracer.loops), face->glyph->advance.x / tracer.unitsPerEm};
  }
  setDigitsInEqualCells();
}

const Typeface::Letter& Typeface::letter(char character) const { return letters_.at(character); }

// So that running timers do not jitter.
void Typeface::setDigitsInEqualCells() {
  const double cell = letter('0').advance;
  for (char digit = '1'; digit <= '9'; ++digit) {
    Letter& own = letters_.at(digit);
    own = {own.shape.moved({(cell - own.advance) / 2, 0}), cell};
  }
}

AtlasIndex::FontMetrics metricsOf(Font font) {
  switch (font) {
    case fntIntroTitle:
    case fntVorlIntroTitle: return centred(96, 150);
    case fntDeathScore: return centred(96, 120);
    // The level label hangs 25 px off the top of the screen and needs the room above its digits.
    case fntIntroBy: return {60, 112, 88};
    case fntVorlIntroBy: return centred(56, 84);
    case fntCreditsTitle: return centred(60, 100);
    case fntVorlScore: return centred(64, 80);
    case fntScore:
    case fntVorlMenu:
    case fntLevelTitle:
    case fntDeathBest: return centred(40, 50);
    case fntCredits: return centred(40, 68);
    case fntMenu: return centred(28, 32);
    case fntVorlMenuSmall: return centred(19, 26);
    case fntMenuTitle:
    case fntVorlMenuTitle:
    case fntVorlIntro: return centred(32, 44);
    case fntMenuSmall:
    case fntVorlMenuCredits: return centred(26, 34);
  }
  return {};
}

}  // namespace talven::art
