/*
 * Paints one planet from its present state and changes nothing in it. The discs come first, then
 * the gaps, the web, the row number and, on top, the spikes. Tones follow the parity of the row,
 * so neighbouring rows contrast. The choice of spike sprites depends on the kind alone.
 */
#include <string>

#include "foundation/game.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_planet.h"

namespace talven {
namespace {

// A bar reaches (r + 1) * invertLineSize from the centre: with r 300 and a line size of 0.5 it is
// 150.5 long. The middle bar is drawn for a closed gap too; the lip, the two side bars and the
// wedge need an open arc.
void drawGap(Canvas& canvas, const objVorlPlanet& planet, int g, double inset, Color tone,
             Color shade) {
  const double middle = planet.gaps.centreOf(g);
  const double half = planet.gaps[g].invertArc / 2;
  const double length = (planet.r + 1) * planet.invertLineSize[g];
  const auto bar = [&](double angle, double width) {
    drawBar(canvas, planet.pos, polar(planet.pos, length, angle), width, shade);
  };
  if (length > 0) bar(middle, planet.margin());
  if (half <= 0) return;
  planet.gaps.drawLip(canvas, g, planet.pos, planet.r, shade);
  bar(middle - half, 0.45 * inset);
  bar(middle + half, 0.45 * inset);
  planet.gaps.drawWedge(canvas, g, planet.pos, planet.r, inset, tone);
}

// It throbs a little faster with every row.
void drawRowNumber(const Game& game, Canvas& canvas, const objVorlPlanet& planet, Color color) {
  // The rate grows by a hundredth per row, so row 100 throbs twice as fast as row 0 would. The
  // swing adds at most a fifth to the size.
  const double throb = std::abs(std::sin(game.run.lvlTime / 4 * (1 + planet.row / 100.0)));
  const double scale = planet.margin() / 15 * planet.scoreSize * (1 + 0.2 * throb);
  canvas.text(std::to_string(planet.row), planet.pos, centredText(fntVorlScore, color, scale));
}

void vorlDrawSpike(const Palette& palette, Canvas& canvas, const objVorlPlanet& planet,
                   const VorlSpike& spike) {
  if (!spike.spikeActive) return;
  // An outside spike gets its planet's own tone, an inside one the opposite tone.
  const bool side = planet.isFlipped() != spike.spikeOutside;
  const Color body =
      blend(palette.getColor(side), palette.getColorRed(side), planet.obAlpha * spike.flipFade());
  // Growth stops at scale 1, which is a radius of 300: there the size is 2.5, or 2.25 for a flying
  // spike.
  const double size = std::min(planet.scale, 1.0) * 2.5 * (spike.kind.spikeFlying ? 0.9 : 1);
  spike.draw(canvas, planet.pos, planet.scale, vorlSpikeSprites(spike.kind),
             {body, palette.getShade(side)}, size);
}

}  // namespace

void drawPlanet(const Game& game, Canvas& canvas, const objVorlPlanet& planet, double childR,
                const PlanetLook& look) {
  // With scale at r / 300, this skips planets of a radius below about 0.125.
  if (planet.r * 8 + planet.scale < 1) return;
  const Palette& palette = game.palette;
  const Color tone = palette.getColor(!planet.isFlipped());
  const Color shade = palette.getShade(!planet.isFlipped());
  const bool reached = planet.row <= look.playerRow;

  const bool plain = reached && colorSchemeClassic(palette) && !look.shiftingColors;
  // Painted before the smaller disc, which leaves a ring of it as the outline. Rows ahead have
  // this outline under every colour scheme.
  if (!plain) canvas.disc(planet.pos, planet.r + planet.margin(), shade);
  canvas.disc(planet.pos, planet.r, tone);
  canvas.disc(planet.pos, 5 * planet.margin(), shade);

  // The first gap's margin sets the inset for all gaps of the planet. The lower limit depends on
  // whether the row is reached.
  const double inset =
      std::clamp(planet.gaps[0].invertMargin, reached ? DigGap::lipLit : 1, DigGap::lipOpen);
  for (int g = 0; g < planet.numGaps; ++g) drawGap(canvas, planet, g, inset, tone, shade);

  if (planet.webLength > 0) {
    look.web.draw(
        canvas,
        {planet.pos, childR, planet.r, planet.row, planet.margin(), planet.webLength, shade},
        game.run.lvlTime);
  }
  if (planet.scoreSize > 0 && planet.row > 0 && !look.tutorial) {
    drawRowNumber(game, canvas, planet, tone);
  }
  for (const VorlSpike& spike : planet.spikes) vorlDrawSpike(palette, canvas, planet, spike);
}

// Flying is tested before double, so a kind with both gets the bat.
SpritePair vorlSpikeSprites(SpikeKind kind) {
  if (kind.spikeChaser) {
    if (kind.spikeFlying) return {sprVorlBatChaser, sprVorlBatChaserBg};
    if (kind.spikeDouble) return {sprVorlSpikeDoubleChaser, sprVorlSpikeDoubleChaserBg};
    return {sprVorlSpikeChaser, sprVorlSpikeChaserBg};
  }
  if (kind.spikeFlying) return {sprVorlBat, sprVorlBatBg};
  if (kind.spikeDouble) return {sprVorlSpikeDouble, sprVorlSpikeDoubleBg};
  return {sprVorlSpikePlain, sprVorlSpikePlainBg};
}

}  // namespace talven
