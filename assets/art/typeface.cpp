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
  giveSerifsToI();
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

// The cores go by Roman numerals, which would otherwise be bare strokes.
void Typeface::giveSerifsToI() {
  constexpr double advance = 0.42;
  constexpr double radius = 0.056;
  const auto serif = [](double y) { return capsule({0.11, y}, {advance - 0.11, y}, radius); };
  Letter& own = letters_.at('I');
  own = {own.shape.moved({(advance - own.advance) / 2, 0}) | serif(-radius) |
             serif(radius - capHeight),
         advance};
}

AtlasIndex::FontMetrics metricsOf(Font font) {
  switch (font) {
    case fntIntroTitle:
    case fntVorlIntroTitle: return centred(96, 150);
    case fntDeathScore: return centred(96, 120);
    // The level label hangs 25 px off the top of the screen and needs the room above its digits.
    case fntIntroBy: return {54, 96, 76};
    case fntVorlIntroBy: return centred(54, 76);
    case fntCreditsTitle: return centred(60, 100);
    case fntVorlScore: return centred(64, 80);
    // The timer's box is two line boxes less 20 px, and its second line starts 40 px down.
    case fntScore:
      return centred(36, 60);
      // Narrow enough to pass between the touch buttons.
    case fntLevelTitle: return centred(31, 42);
    case fntDeathBest: return centred(34, 44);
    case fntCredits: return centred(40, 68);
    case fntVorlMenuTitle: return centred(39, 52);
    case fntVorlMenu: return centred(32, 44);
    case fntMenuTitle: return centred(32, 52);
    // The prompts are spaced as in fntMenu and drawn in fntMenuSmall or fntVorlIntro.
    case fntMenu:
    case fntVorlIntro: return centred(28, 46);
    case fntMenuSmall:
    case fntVorlMenuCredits: return centred(26, 34);
    case fntVorlMenuSmall: return centred(19, 26);
  }
  return {};
}

}  // namespace talven::art
