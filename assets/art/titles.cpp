#include <string_view>

#include "art/drawing.h"
#include "art/families.h"

// The logo and the world titles, laid out on the 1136 x 640 reference area: lettering that stands
// round a planet, with the characters inside it. Each letter is a layer of its own, so that no
// quad is much larger than its ink.
namespace talven::art {
namespace {

constexpr double letterDetail = 1;
constexpr double backingDetail = 0.5;
constexpr double weight = 0.018;  // ems added to each side of a stroke
constexpr double outline = 11;

struct Title {
  Frame image, backing;

  // The backing is a thick outline with a shadow, which holds the shape over the flashing rings.
  void add(const Shape& shape) {
    const Shape border = shape.grown(outline);
    image.push_back({shape, letterDetail});
    backing.push_back({border | border.moved({0, 3}) | border.moved({0, 6}), backingDetail});
  }
};

enum class Side { over, under };

struct Arch {
  Vec2 centre;
  double radius = 0;    // to the letters' nearer edge
  double size = 0;      // of the em
  double tracking = 0;  // ems between letters
  Side side = Side::over;
};

// Sets a text upright along the top or the bottom of a circle.
void setAround(Title& title, const Typeface& typeface, std::string_view text, const Arch& arch) {
  const double capHeight = Typeface::capHeight * arch.size;
  const double turn = arch.side == Side::over ? 1 : -1;
  const double baseline = arch.side == Side::over ? -arch.radius : arch.radius + capHeight;
  // Spaced a little way up the letters, where the eye judges the gaps.
  const double degreesPerEm = toDegrees(arch.size / (arch.radius + capHeight * 0.25));

  double width = -arch.tracking;
  for (const char character : text) width += typeface.letter(character).advance + arch.tracking;
  // A band closes the gaps in the letters' outlines, where the rings would flicker through.
  const double middle = -90 * turn;
  const double reach = (width / 2 - 0.45) * degreesPerEm;
  const Shape band = arc(arch.centre, arch.radius + capHeight * 0.3, middle - reach, middle + reach,
                         capHeight * 0.55);
  title.backing.push_back({band, backingDetail});

  double pen = -width / 2;
  for (const char character : text) {
    const auto& [shape, advance] = typeface.letter(character);
    title.add(shape.grown(weight)
                  .moved({-advance / 2, 0})
                  .scaled(arch.size)
                  .moved({0, baseline})
                  .turned(turn * (pen + advance / 2) * degreesPerEm)
                  .moved(arch.centre));
    pen += advance + arch.tracking;
  }
}

// Moons that dwindle away from the planet on both sides.
void addMoons(Title& title, Vec2 centre, double distance) {
  for (const double side : {-1, 1}) {
    double x = distance;
    for (const double radius : {22, 14, 8}) {
      title.add(disc(centre + Vec2{side * (x + radius), 0}, radius));
      x += 2 * radius + 34;
    }
  }
}

void addTitle(Gallery& gallery, SpritePair sprites, const Title& title) {
  gallery.add(sprites.body, title.image);
  gallery.add(sprites.fill, title.backing);
}

// The character floats in a child planet that touches the rim of its parent.
Title logo(const Typeface& typeface) {
  constexpr Vec2 centre{568, 312};
  constexpr Vec2 child{485, 312};
  constexpr double radius = 172;
  const double childRadius = radius - length(child - centre);
  Title title;
  title.backing.push_back({disc(centre, radius + 14), backingDetail});
  Shape planets = disc(centre, radius);
  for (int i = 1; i <= 5; ++i) {
    const Shape inner = disc(mix(centre, child, i / 5.0), mix(radius - 6, childRadius - 6, i / 5.0));
    planets = i % 2 == 1 ? planets - inner : planets | inner.grown(-3);
  }
  title.image.push_back({planets, letterDetail});
  setAround(title, typeface, "TALVEN", {centre, radius + 22, 134, 0.03, Side::over});
  setAround(title, typeface, "RERAVERE", {centre, radius + 22, 110, 0.05, Side::under});
  addMoons(title, centre, radius + 44);
  return title;
}

// Which part of the planet is in the image's colour: the part behind characters in the other one.
enum class Ground { full, empty, leftHalf };

Title worldTitle(const Typeface& typeface, std::string_view part, std::string_view name,
                 Ground ground) {
  constexpr Vec2 centre{568, 308};
  constexpr double radius = 156;
  Shape planet = disc({}, radius);
  if (ground == Ground::empty) planet -= disc({}, radius - 10);
  if (ground == Ground::leftHalf) planet -= disc({}, radius - 10).above(0).turned(90);
  Title title;
  title.backing.push_back({disc(centre, radius + 14), backingDetail});
  title.image.push_back({planet.moved(centre), letterDetail});
  setAround(title, typeface, part, {centre, radius + 24, 96, 0.05, Side::over});
  setAround(title, typeface, name,
            {centre, radius + 24, name.size() > 5 ? 102.0 : 124.0, 0.06, Side::under});
  addMoons(title, centre, radius + 44);
  return title;
}

}  // namespace

void drawTitles(Gallery& gallery, const Typeface& typeface) {
  addTitle(gallery, {sprTitle, sprTitleBG}, logo(typeface));
  const SpritePair world{sprWorldTitle, sprWorldTitleBG};
  addTitle(gallery, world, worldTitle(typeface, "PART I", "ALONE", Ground::full));
  addTitle(gallery, world, worldTitle(typeface, "PART II", "AFAR", Ground::empty));
  addTitle(gallery, world, worldTitle(typeface, "PART III", "TOGETHER", Ground::full));
  addTitle(gallery, world, worldTitle(typeface, "PART IV", "AT ODDS", Ground::leftHalf));
  addTitle(gallery, world, worldTitle(typeface, "PART V", "IN BLOOM", Ground::leftHalf));
}

}  // namespace talven::art
