/*
 * Lets the player apply colour schemes from a planet cut into divisions. Choosing and drawing both
 * turn a division into a scheme through schemeOf(), so the scheme shown is the one that gets
 * applied. The applied scheme is read from game.vorlProgress each time and not kept here, so the
 * planets need not tell each other of a change.
 */
#include "screens/home/color_planet.h"

#include "foundation/audio.h"
#include "foundation/game.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

// The planets spread over two thirds of a turn, opposite their sector.
constexpr double orbitSpacing = 4 * pi / 3 / (numColorPlanets - 1);
constexpr double hubSize = 44;
constexpr double markerSize = 20;

struct Band {
  double inset;
  Color Palette::*color;
};
// Member pointers let one table serve the palette of any scheme. The insets must grow, since each
// band is painted over the one before and leaves only its outer edge: color2 keeps the 20 pixels
// between insets 20 and 40.
constexpr std::array<Band, 5> bands{{{20, &Palette::color2},
                                     {40, &Palette::shade2},
                                     {60, &Palette::shade1},
                                     {80, &Palette::colorRed2},
                                     {90, &Palette::colorRed}}};

}  // namespace

objColorSelect::objColorSelect(const Game& game, int index, double sectorTheta)
    : MenuPlanet(game, {.numDivs = numColorsPerPlanet + 1, .waitingSize = 1}, index,
                 sectorTheta + pi / 3 + index * orbitSpacing) {}

int objColorSelect::schemeOf(const Game& game, int div) const {
  // Planet 1, division 3 is scheme 12 * 1 + 3 - 1 = 14; the 1 makes up for division 0.
  return div == 0 ? game.vorlProgress.currentColorScheme : numColorsPerPlanet * index() + div - 1;
}

Choice objColorSelect::choose(Game& game) {
  const int scheme = schemeOf(game, activeDiv());
  // Taken before the scheme changes: a newly applied one keeps the menu open, and choosing it
  // again leads back. A locked one is not applied, but the save and the shake still follow.
  const bool applied = scheme == game.vorlProgress.currentColorScheme;
  if (applied) {
    playSound(game, sndLand);
  } else if (vorlIsColorUnlocked(game.vorlProgress, scheme)) {
    vorlSetColorScheme(game, scheme);
    playSound(game, sndChime);
  }
  vorlSaveData(game);
  setScreenShake(game, 2, 3);
  return applied ? Choice::back : Choice::stay;
}

void objColorSelect::draw(const Game& game, Canvas& canvas) const {
  if (r() <= 1) return;
  canvas.disc(pos(), outerR(), game.palette.shade2);
  for (int div = 0; div <= numColorsPerPlanet; ++div) {
    const int scheme = schemeOf(game, div);
    if (vorlIsColorUnlocked(game.vorlProgress, scheme)) {
      drawUnlocked(game, canvas, div, scheme);
    } else {
      drawLocked(canvas, div, scheme);
    }
  }
  canvas.disc(pos(), std::min(r(), hubSize), game.palette.shade2);
}

void objColorSelect::drawLocked(Canvas& canvas, int div, int scheme) const {
  const Palette& colors = colorScheme(scheme);
  drawDiv(canvas, div, outerR(), colors.colorRed2);
  canvas.sprite(sprLock, onDiv(div, r() / 2),
                {.scale = {scale(), scale()},
                 .degrees = uprightAt(divTheta(div)) + 180,
                 .paint = colors.color2});
}

void objColorSelect::drawUnlocked(const Game& game, Canvas& canvas, int div, int scheme) const {
  const Palette& colors = colorScheme(scheme);
  drawDiv(canvas, div, outerR(), colors.color1);
  // While the planet is small, r() - 90 would be negative, so the bands wait until it has grown.
  if (!isGrown()) return;
  for (const Band& band : bands) drawDiv(canvas, div, r() - band.inset, colors.*band.color);
  // This marks division 0 and also the division that the applied scheme belongs to.
  if (scheme == game.vorlProgress.currentColorScheme) {
    canvas.disc(onDiv(div, r() - 50), markerSize, game.palette.shade2);
  }
}

}  // namespace talven
