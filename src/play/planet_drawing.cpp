/*
 * Paints one planet from the back to the front and changes nothing in the game or the level.
 * draw() first drops planets that could not be seen and sends the goal planet to its own ring
 * pattern. The others get a body, of one disc or two halves, and then gaps, colour points and
 * spikes, each over what came before. Body and gaps take their tones from the same two helpers, so
 * a gap matches the half it is cut into.
 */
#include "platform/canvas.h"
#include "play/level.h"
#include "play/planet_spikes.h"

namespace talven {
namespace {

// Rings that stream outward and wind around each other, and line up for the win zoom.
void drawGoal(const Game& game, const Level& level, const objPlanet& planet, Canvas& canvas) {
  const Palette& palette = game.palette;
  canvas.disc(planet.pos, planet.r + 20 * planet.scale, palette.getColor(!planet.isFlipped));
  if (planet.ringSize <= 0) return;
  const double zoomDelay = level.zoom.zoomDelay();
  // A lean of 1 makes each ring touch the rim from inside; the countdown replaces it with
  // -zoomDelay / 15, and at 0 the rings share one centre.
  const double lean = level.zoom.zooming() ? 0 : zoomDelay > 0 ? -zoomDelay / 15 : 1;
  for (int i = 0; i <= objPlanet::numRings; ++i) {
    // Ring 0 stays at the rim while the others widen by up to one ringSize. At a ringTime of 2.5
    // the flow is 0.5, so ring 3 has a radius of r - 2.5 * ringSize.
    const double flow = i == 0 ? 0 : planet.ringTime / objPlanet::ringTimeLength;
    const double r = std::max(0.0, planet.r - i * planet.ringSize) + flow * planet.ringSize;
    // The angle uses the same i - flow as the radius, so at the end of a cycle a ring lies just
    // where the next outer one began.
    const double angle = game.stage.milliseconds() / 2000 - (i - flow) / pi;
    canvas.disc(polar(planet.pos, (planet.r - r) * lean, angle), r,
                palette.getColor((i % 2 == 1) != planet.ringSwitched));
  }
}

void drawDisc(const Game& game, const Level& level, const objPlanet& planet, Canvas& canvas) {
  if (!level.zoom.pullingOut() && !level.fight) {
    canvas.disc(planet.pos, planet.r + planet.margin, game.palette.getColor(planet.isFlipped));
  }
  canvas.disc(planet.pos, planet.r, game.palette.getColor(!planet.isFlipped));
}

// The tone of a character's half of the planet; all of it is the first's unless it has two colours.
Color groundOf(const Game& game, const objPlanet& planet, int c) {
  // On an unflipped planet half 0 gives false == false, hence getColor(true); half 1 of an
  // inverted level gives false == true, the opposite tone.
  return game.palette.getColor(planet.isFlipped == (c == 1 && checkLvlInvert(game.core)));
}

// The colour that edges a character's half and its gap.
Color edgeOf(const Game& game, const objPlanet& planet, int c) {
  if (checkLvlColor(game.core)) return game.palette.getShade(planet.gaps[c].digShade);
  return game.palette.getOppColor(groundOf(game, planet, c));
}

void drawHalves(const Game& game, const Level& level, const objPlanet& planet, Canvas& canvas) {
  const bool pullingOut = level.zoom.pullingOut();
  // The outline stays at least one unit wide, however small the scale.
  const double outlineR = planet.r + std::max(planet.margin * planet.scale, 1.0);
  // Without an outline during the pull-out, coloured halves are filled with their edge shade.
  const auto fillOf = pullingOut && checkLvlColor(game.core) ? edgeOf : groundOf;
  for (const int half : {0, 1}) {
    const double angle = planet.followTheta + pi * half;
    if (!pullingOut) canvas.halfDisc(planet.pos, outlineR, angle, edgeOf(game, planet, half));
    canvas.halfDisc(planet.pos, planet.r, angle, fillOf(game, planet, half));
  }
}

void drawGaps(const Game& game, const Level& level, const objPlanet& planet, Canvas& canvas) {
  const int row = level.current().row;
  if (level.finale || planet.row < row || level.isSealed(planet)) return;
  for (int g = 0; g < level.player.numDuet; ++g) {
    // The current planet's gaps are never inset by less than lipLit, those further in by no less
    // than 1.
    const double least = planet.row == row ? DigGap::lipLit : 1;
    const double inset = std::clamp(planet.gaps[g].invertMargin, least, DigGap::lipOpen);
    planet.gaps.drawLip(canvas, g, planet.pos, planet.r, edgeOf(game, planet, g));
    planet.gaps.drawWedge(canvas, g, planet.pos, planet.r, inset, groundOf(game, planet, g));
  }
}

void drawColorPoints(const Game& game, const objPlanet& planet, Canvas& canvas) {
  for (const ColorPoint& point : planet.colorPoints) {
    // colorDouble counts as 0 or 1 here: a double point gets a second sprite inside the rim,
    // turned by half a circle.
    for (int inner = 0; inner <= point.colorDouble; ++inner) {
      const double r = planet.r + planet.margin / 2 + (inner ? -36 : 36) * planet.scale;
      canvas.sprite(sprConvert, polar(planet.pos, r, point.colorTheta),
                    {.scale = {planet.scale, planet.scale},
                     .degrees = -game.run.lvlTime * 20 + 180 * inner,
                     .paint = game.palette.getShade(point.colorShade)});
    }
  }
}

}  // namespace

void objPlanet::draw(const Game& game, const Level& level, Canvas& canvas) const {
  // The last planet before the goal is drawn even when covered.
  if (isCovered(level) && row < level.WINSCORE() - 1) return;
  const double pixel = game.stage.view.size.x / game.screen.rw;
  if (r * 8 + scale < pixel) return;
  if (row == level.WINSCORE()) return drawGoal(game, level, *this, canvas);

  if (checkLvlInvert(game.core)) {
    drawHalves(game, level, *this, canvas);
  } else {
    drawDisc(game, level, *this, canvas);
  }
  drawGaps(game, level, *this, canvas);
  drawColorPoints(game, *this, canvas);
  drawSpikes(game, level, *this, canvas);
}

}  // namespace talven
