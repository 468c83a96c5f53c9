/*
 * Draws the buttons, icons and skulls of the interface from simple shapes round the origin. Most
 * helpers return a shape or a frame for the one public function to add; the buttons and skulls add
 * their own sprites. Since adding appends a frame, the order of calls fixes the frame numbers: a
 * button is raised in the first and pressed in the second, and the skull is a badge first and a
 * tally mark second.
 */
#include "art/drawing.h"
#include "art/families.h"
#include "foundation/palette.h"

namespace talven::art {
namespace {

constexpr Palette palette;

// Copies of a shape, evenly spaced round the origin.
Shape wheel(const Shape& spoke, int count) {
  Shape spokes;
  // 360.0 keeps the division from being cut to whole degrees. Five copies turn by 0, 72, 144, 216
  // and 288.
  for (int i = 0; i < count; ++i) spokes |= spoke.turned(360.0 * i / count);
  return spokes;
}

// A soft triangle that points right.
Shape arrowhead(double size, double corner) {
  return polygon({polar(size, 0), polar(size, 120), polar(size, 240)}).grown(corner);
}

// A push button: a cap that stands up from its base, or lies flush with it when pressed.
void addButtons(Gallery& gallery, bool pressed) {
  constexpr double detail = 1;
  constexpr Vec2 seat{0, 6};
  // The raised cap stands 20 units above the seat. Pressed, both ends of the wall coincide, so it
  // no longer shows below the cap.
  const Vec2 top = pressed ? seat : Vec2{0, -14};
  const Shape cap = disc(top, 63);
  const Shape wall = capsule(top, seat, 63);
  const Shape base = wall.grown(8);

  gallery.add(sprBtnBG, base, detail);
  // The arc and the dot are holes at radius 51, inside the cap's 63. They are placed from `top`,
  // so they sink with the cap.
  gallery.add(sprBtnFG, cap - arc(top, 51, 200, 245, 3) - disc(top + polar(51, 258), 3), detail);
  gallery.add(sprVorlBtnRoundBG, base, detail);
  gallery.add(sprVorlBtnRoundFG, cap, detail);

  // An edge in each tone, so that the button shows on both.
  const auto coloured = [&](Color face, Color other) {
    return Frame{{base.grown(3), detail, face},
                 {base, detail, other},
                 {wall, detail, blend(face, other, 0.35)},
                 {cap, detail, face}};
  };
  gallery.add(sprBtnColor1, coloured(palette.color1, palette.color2));
  gallery.add(sprBtnColor2, coloured(palette.color2, palette.color1));
}

Shape house() {
  const Shape roof = stroke({{-29, -1}, {0, -28}, {29, -1}}, 5);
  const Shape walls = polygon({{-18, 1}, {0, -16}, {18, 1}, {18, 25}, {-18, 25}}).grown(4);
  // The last polygon fills the gable between the roof's stroke and the walls. The door reaches far
  // below the walls' lower edge at 29, so it stays open at the bottom.
  return carve(roof | walls | polygon({{-22, -6}, {0, -26}, {22, -6}, {0, 5}}),
               capsule({0, 13}, {0, 40}, 7.5), 2);
}

Shape circularArrow() {
  const Shape head = arrowhead(11, 3).moved({2, -24});
  return (arc({}, 24, -12, 270, 5.5) | head).turned(8).moved({0, 2});
}

Shape gear() {
  // The teeth reach from 17 to 33 units out, so they overlap the disc of 24 and can melt into it.
  const Shape teeth = wheel(roundedBox({0, -25}, {13, 16}, 3.5), 8);
  return melt(disc({}, 24), teeth, 3) - disc({}, 10.5);
}

// The five cores round the home disc.
Shape orbitingCores() {
  const Shape cores = wheel(disc({0, -27}, 8.5), 5);
  // The ring is cut 2 units wider than the cores before they go in, which leaves a gap round each.
  return (disc({}, 27).outlined(3.5) - cores.grown(2)) | cores | disc({}, 11);
}

Shape heart() { return taper({14, -10}, 16.5, {0, 24}, 3).paired(); }

Frame colouredPlanets() {
  const Color colours[] = {palette.color1, palette.colorRed, palette.shade2, palette.shade1,
                           palette.color2};
  Frame planets;
  Vec2 centre;
  double radius = 37;
  for (const Color colour : colours) {
    // The size is read before the push here and after it below. The first two discs share a
    // centre, with radii 37 and 32.5. From the third on, each moves by 4 but shrinks by 8.6, to
    // 23.9, 15.3 and 6.7, so it stays inside the one before.
    centre += planets.size() > 1 ? polar(4, 60.0 * static_cast<double>(planets.size())) : Vec2{};
    planets.push_back({disc(centre, radius), playDetail, colour});
    radius -= planets.size() > 1 ? 8.6 : 4.5;
  }
  return planets;
}

Shape padlock() {
  const Shape shackle = capsule({0, -11}, {0, 4}, 10).outlined(5.5);
  const Shape keyhole = disc({0, 5}, 4) | capsule({0, 5}, {0, 13}, 2);
  // The keyhole is cut from the union, because the shackle is a closed loop whose lower end would
  // otherwise cross it.
  return (shackle | roundedBox({0, 8}, {36, 28}, 6)) - keyhole;
}

Shape backArrow() {
  // The arc's ends lie 9 above and below its centre, at y -7 and 11, where the two bars start.
  return arc({3, 2}, 9, -90, 90, 3) | capsule({3, 11}, {-6, 11}, 3) |
         capsule({3, -7}, {-6, -7}, 3) | arrowhead(7, 1.8).mirrored().moved({-8, -7});
}

Shape upArrow() {
  return stroke({{-14, -3}, {0, -17}, {14, -3}}, 4.5) | capsule({0, -15}, {0, 16}, 4.5);
}

// Drops of paint, flung round.
Shape paintSwirl() {
  return wheel(curve({0, -17}, {8, -15}, {8.5, -7}, 6.2, 1), 5) | disc({}, 5.5);
}

Shape loudspeaker() {
  const Shape horn =
      polygon({{-13, -4}, {-8, -4}, {-1, -10}, {-1, 10}, {-8, 4}, {-13, 4}}).grown(1.5);
  return horn | arc({}, 7, -42, 42, 1.5) | arc({}, 13.5, -46, 46, 1.5);
}

Shape quavers() {
  const Shape note = oval({}, {4.8, 3.8}).turned(-20) | capsule({3.2, -1}, {3.2, -18}, 1.4);
  const Shape beam = polygon({{-4.6, -9.5}, {9.5, -12.5}, {9.5, -9}, {-4.6, -6}}).grown(1);
  // The moves bring the stems' tops to (-5, -9) and (9.9, -12), at the ends of the beam. Shift the
  // notes and the beam together.
  return note.moved({-8.2, 9}) | note.moved({6.7, 6}) | beam;
}

void addSkulls(Gallery& gallery) {
  const SpritePair sprites{sprSkull, sprSkullBg};
  Drawing badge;
  badge.paint(melt(oval({0, -1.3}, {6.4, 5.5}), roundedBox({0, 4}, {7.2, 5}, 1.4), 1));
  badge.cut((oval({2.7, -0.4}, {1.75, 1.95}) | capsule({1.2, 5}, {1.2, 7}, 0.4)).paired() |
            taper({0, 1.9}, 0.2, {0, 2.8}, 0.7));
  addDrawing(gallery, sprites, badge, {.rim = 1, .detail = zoomDetail});

  Drawing tally;
  tally.paint(oval({0, -0.5}, {2.3, 2}) | roundedBox({0, 1.4}, {2.6, 2}, 0.5));
  tally.cut(disc({1, -0.2}, 0.68).paired() | capsule({0, 1.8}, {0, 3}, 0.2));
  addDrawing(gallery, sprites, tally, {.rim = 0.4, .detail = zoomDetail});
}

}  // namespace

void drawInterface(Gallery& gallery) {
  addButtons(gallery, false);
  addButtons(gallery, true);
  gallery.add(sprIconHome, house());
  gallery.add(sprIconRestart, circularArrow());
  gallery.add(sprIconNext, arrowhead(26, 6).moved({-1, 0}));

  gallery.add(sprIconPlay, arrowhead(28, 7).moved({-3, 0}));
  gallery.add(sprIconOptions, gear());
  gallery.add(sprIconLevels, orbitingCores());
  gallery.add(sprIconCredits, heart());

  gallery.add(sprIconVorlane, colouredPlanets());
  gallery.add(sprLock, padlock());
  gallery.add(sprNext, backArrow());

  gallery.add(sprOptionSound, loudspeaker(), closeUpDetail);
  gallery.add(sprOptionMusic, quavers(), closeUpDetail);
  gallery.add(sprIconInactive, capsule({-13, -13}, {13, 13}, 2.2) | disc({}, 19).outlined(3.4),
              closeUpDetail);
  // Two frames of one sprite: the dot is the first and the taller capsule the second, so these
  // lines must keep their order.
  gallery.add(sprIconBtn, disc({0, -0.5}, 2.9), zoomDetail);
  gallery.add(sprIconBtn, capsule({0, -0.4}, {0, 0.4}, 3.8), zoomDetail);

  gallery.add(sprArrow, upArrow());
  gallery.add(sprConvert, paintSwirl());
  addSkulls(gallery);
}

}  // namespace talven::art
