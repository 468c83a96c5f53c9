/*
 * Shows one core as a planet whose divisions are its levels, and turns the action on a division
 * into a level to enter or the way back. The base class moves the planet and tracks the active
 * division. Progress is read from game on each call and not kept here, and choosing and drawing
 * share the same tests for unlocked and beaten. Choosing a level sets the core and level in game,
 * and the home carries out the returned Choice.
 */
#include "screens/home/level_core.h"

#include <string>

#include "foundation/audio.h"
#include "foundation/drawing.h"
#include "foundation/game.h"
#include "foundation/labels.h"
#include "screens/home/home_summary.h"

namespace talven {
namespace {

constexpr int backDiv = 0;

}  // namespace

// Cores stand 60 degrees apart, the first one step past the sector: index 0 at 60, index 1 at 120.
// Five fit before one would fall on the sector's own angle.
objLevelSelect::objLevelSelect(const Game& game, int index, double sectorTheta)
    : MenuPlanet(game, {.numDivs = NUMLEVELS + 1}, index, sectorTheta + (index + 1) * pi / 3) {}

bool objLevelSelect::isOpen(const Game& game) const { return isCoreOpen(game.progress, index()); }

bool objLevelSelect::divUnlocked(const Game& game, int div) const {
  // One level past the best: with topLevel at 3, divisions 0 to 4 are unlocked.
  return div <= game.progress.topLevel[index()] + 1;
}

bool objLevelSelect::divBeaten(const Game& game, int div) const {
  // Division 0 would pass the test below at any progress, so it stands for the whole core instead.
  if (div == backDiv) return isCoreFinished(game.progress, index());
  return div <= game.progress.topLevel[index()];
}

Choice objLevelSelect::choose(Game& game) {
  // Asked first, since division 0 also counts as unlocked.
  if (activeDiv() == backDiv) return Choice::back;
  if (!divUnlocked(game, activeDiv())) return Choice::stay;
  game.selectCore(index());
  game.level = activeDiv();
  playSound(game, sndEnterLevel1);
  playSound(game, sndEnterLevel2);
  return Choice::enterLevel;
}

void objLevelSelect::draw(const Game& game, Canvas& canvas) const {
  canvas.disc(pos(), outerR(), game.palette.getColor(!isCoreFinished(game.progress, index())));
  if (isGrown()) {
    for (int div = 0; div <= NUMLEVELS; ++div) drawLevel(game, canvas, div);
  }
  drawHub(game, canvas);
}

void objLevelSelect::drawLevel(const Game& game, Canvas& canvas, int div) const {
  const Palette& palette = game.palette;
  const bool beaten = divBeaten(game, div);
  const bool zeroDeaths = beaten && (div == backDiv ? coreZeroDeaths(game.progress, index())
                                                    : game.progress.lvlZeroDeaths[index()][div]);
  const double alpha = divUnlocked(game, div) ? 1 : 0.5;
  const Color ink = palette.getColor(!beaten);

  // The longer wedge behind shows as a border on a beaten division.
  if (beaten) drawDiv(canvas, div, outerR(), ink);
  if (r() > innerSize()) {
    drawDiv(canvas, div, r(), {zeroDeaths ? palette.colorRed : palette.getColor(beaten), alpha});
  }
  drawLabel(canvas, div, {ink, alpha});
  // The last level gets its skull as soon as it is beaten, the others for a win without a death.
  if ((zeroDeaths && div != backDiv) || (beaten && div == NUMLEVELS)) {
    drawSkullIcon(game, canvas, onDiv(div, r() - 100), 1, uprightAt(divTheta(div)), scale());
  }
}

void objLevelSelect::drawLabel(Canvas& canvas, int div, Paint paint) const {
  const Vec2 at = onDiv(div, r() - 50);
  if (div == backDiv) return canvas.sprite(sprNext, at, {.paint = paint});
  const std::string last = isBossLevel(storyCores[index()], div) ? "!" : ".";
  canvas.text(div < NUMLEVELS ? std::to_string(div) : last, at,
              centredText(fntMenu, paint, r() / 160, uprightAt(divTheta(div))));
}

void objLevelSelect::drawHub(const Game& game, Canvas& canvas) const {
  const Palette& palette = game.palette;
  const bool zeroDeaths = coreZeroDeaths(game.progress, index());
  const double alpha = isOpen(game) ? 1 : 0.25;
  canvas.disc(pos(), innerSize() + std::min(25 * scale(), 5.0),
              {zeroDeaths ? palette.colorRed : palette.color1, alpha});
  // The second disc leaves the red as a ring, at most 5 wide.
  if (zeroDeaths) canvas.disc(pos(), innerSize(), {palette.color1, alpha});
  if (!isOpen(game)) return;
  // The numeral's size factor reaches 1 at a scale of 1/6, which is r() 32.
  canvas.text(toRomanNumeral(index() + 1), pos(),
              centredText(fntMenu, palette.color2, std::min(1.0, 6 * scale())));
}

void objLevelSelect::drawHeader(const Game& game, Canvas& canvas, double offset) const {
  if (!isGrown()) return;
  const auto drawLine = [&](const std::string& text, Font font, double y) {
    canvas.text(text, {game.screen.rw / 2, game.screen.drh + offset + y},
                {.font = font, .paint = game.palette.color1, .halign = HAlign::centre});
  };
  drawLine("part " + toRomanNumeral(index() + 1), fntMenuTitle, 0);

  const int div = activeDiv();
  const double time = div == backDiv ? coreTotalTime(game.progress, index())
                                     : game.progress.lvlTimeBest[index()][div];
  if (!divBeaten(game, div) || time <= 0) return;
  const std::string label =
      div == backDiv ? "combined best" : "best time (" + getLevelShort(index(), div) + ")";
  // A newly active division may still stand out by 10, which puts its line at 37. The line rises
  // to 32 as the margin falls to 5, then rests.
  const double settling = std::max(divMargin(div) - 5, 0.0);
  // In one line: a second would be behind the head of a character on top of the core.
  drawLine(label + "  " + formatTime(time), fntMenu, 32 + settling);
}

}  // namespace talven
