#include <string_view>

#include "art/drawing.h"
#include "art/families.h"

// The logo and the world titles, laid out on the 1136 x 640 reference area. Each is a medal, whose
// plain backing keeps the flashing rings away from the lettering: words stand round a planet, and
// the game draws the characters inside it.
namespace talven::art {
namespace {

constexpr Vec2 centre{568, 312};
constexpr double medalRadius = 300;
constexpr double planetRadius = 160;
// Capitals are centred on this circle.
constexpr double letteringRadius = 222;

constexpr double fineDetail = 1;
constexpr double roundDetail = 0.5;

enum class Side { over, under };

// Sets a text upright along the top or the bottom of the medal. Each letter is a layer of its own,
// so that no quad is much larger than its ink.
void setAround(Frame& image, const Typeface& typeface, std::string_view text, double size,
               Side side) {
  constexpr double weight = 0.02;    // ems added to each side of a stroke
  constexpr double tracking = 0.08;  // ems between letters
  const double turn = side == Side::over ? 1 : -1;
  const double baseline = Typeface::capHeight * size / 2 - turn * letteringRadius;
  // Spaced a little inside their middle, since letters crowd toward the centre.
  const double degreesPerEm = toDegrees(size / (letteringRadius - size * 0.08));

  double width = -tracking;
  for (const char character : text) width += typeface.letter(character).advance + tracking;
  double pen = -width / 2;
  for (const char character : text) {
    const auto& [shape, advance] = typeface.letter(character);
    const Shape letter = shape.grown(weight).moved({-advance / 2, 0}).scaled(size);
    const double degrees = turn * (pen + advance / 2) * degreesPerEm;
    image.push_back({letter.moved({0, baseline}).turned(degrees).moved(centre), fineDetail});
    pen += advance + tracking;
  }
}

// A ring of beads, with a moon between the words on each side.
void decorate(Frame& image) {
  constexpr int beads = 72;
  for (int i = 0; i < beads; ++i) {
    const double radius = i % 3 == 0 ? 5.5 : 3;
    image.push_back(
        {disc(centre + polar(medalRadius - 17, 360.0 * i / beads), radius), fineDetail});
  }
  for (const double side : {-1, 1}) {
    const Vec2 at = centre + Vec2{side * letteringRadius, 0};
    image.push_back({disc(at, 17) - disc(at - Vec2{side * 4, 0}, 9), fineDetail});
  }
}

struct Medal {
  std::string_view over;
  double overSize;
  std::string_view under;
  double underSize;
  Shape planet;  // around the origin
};

void addMedal(Gallery& gallery, const Typeface& typeface, SpritePair sprites, const Medal& medal) {
  Frame image{{medal.planet.moved(centre), fineDetail}};
  setAround(image, typeface, medal.over, medal.overSize, Side::over);
  setAround(image, typeface, medal.under, medal.underSize, Side::under);
  decorate(image);
  gallery.add(sprites.body, image);
  gallery.add(sprites.fill, disc(centre, medalRadius), roundDetail);
}

// Planets within planets, closing in on the one that holds the character at (485, 312).
Shape nestedPlanets() {
  constexpr Vec2 child = Vec2{485, 312} - centre;
  constexpr double childRadius = 80;
  constexpr int count = 5;
  Shape planets = disc({}, planetRadius + 10);
  for (int i = 1; i <= count; ++i) {
    const double depth = static_cast<double>(i) / count;
    const Shape inner = disc(child * depth, mix(planetRadius + 3, childRadius, depth));
    planets = i % 2 == 1 ? planets - inner : planets | inner.grown(-2);
  }
  return planets;
}

}  // namespace

void drawTitles(Gallery& gallery, const Typeface& typeface) {
  addMedal(gallery, typeface, {sprTitle, sprTitleBG},
           {"TALVEN", 116, "RERAVERE", 104, nestedPlanets()});

  // Each planet is in the image's colour behind a character that is in the backing's.
  const Shape full = disc({}, planetRadius);
  const Shape inside = disc({}, planetRadius - 10);
  const Shape leftHalf = full - inside.above(0).turned(90);
  for (const Medal& medal :
       {Medal{"PART I", 80, "ALONE", 112, full}, Medal{"PART II", 80, "AFAR", 112, full - inside},
        Medal{"PART III", 80, "TOGETHER", 98, full}, Medal{"PART IV", 80, "AT ODDS", 104, leftHalf},
        Medal{"PART V", 80, "IN BLOOM", 100, leftHalf}}) {
    addMedal(gallery, typeface, {sprWorldTitle, sprWorldTitleBG}, medal);
  }
}

}  // namespace talven::art
