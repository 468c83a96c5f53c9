/*
 * Builds a round menu of five equal sectors and draws what surrounds it. The constructor hands
 * Home the look, the sectors and the one to begin at; the overrides then supply what differs in
 * this home. Opening a sector either puts level planets on the screen or leaves for the game room.
 * stepScenery() advances the rings' clock and the level header's offset, which drawBackground()
 * and drawHeader() read.
 */
#include "screens/home/story_home.h"

#include "foundation/audio.h"
#include "foundation/drawing.h"
#include "foundation/labels.h"
#include "foundation/saves.h"
#include "screens/game_titles.h"
#include "screens/home/home_summary.h"
#include "screens/home/level_core.h"

namespace talven {
namespace {

// Clockwise from the upper right.
constexpr std::array menus{Menu::options, Menu::levels, Menu::play, Menu::credits, Menu::otherMode};
// Must stay the index of Menu::play in menus.
constexpr int beginSector = 2;

constexpr double ringWidth = 64;
constexpr double lvlHeadBot = -8;

// Each sector is 72 degrees wide, counted from beginSector at pi / 2, straight down. Play, at
// index 2, is centred on 90 degrees and options, at index 0, on 90 - 144 = -54, the upper right,
// before modAngle().
std::vector<Sector> makeSectors() {
  constexpr double size = twoPi / menus.size();
  std::vector<Sector> sectors;
  for (int i = 0; i < std::ssize(menus); ++i) {
    sectors.emplace_back(menus[i], modAngle(pi / 2 + (i - beginSector) * size), size);
  }
  return sectors;
}

}  // namespace

objHome::objHome(Game& game)
    : Home(game,
           {.otherMode = rmVorlStart,
            .openShare = 0.5,
            .outline = &Palette::color1,
            .petalFace = &Palette::color2,
            .iconInset = 80,
            .title = gameTitle,
            .titleFont = fntMenuTitle,
            .titleSpread = 6,
            .titlePulse = 0.02,
            .creditsFont = fntMenuSmall,
            .creditsInset = 40},
           makeSectors(), beginSector) {
  game.host().pellix_show_ad("{pellix:ad.gameover}");
  playMusic(game);
  selectContinuePoint(game, game.progress.topLevel);
}

bool objHome::openSector(Game& game, const Sector& sector, int) {
  if (sector.menu == Menu::levels) {
    // The reverse core has no planet: its one level is the last of the core before it.
    addPlanets<objLevelSelect>(game, NUMCORES - 1, sector);
    return true;
  }
  game.progress.begun = true;
  // The story goes on with the core and level already in game. After a win, play means a speed run
  // from level 1, and the assignment also returns any other field of speedRun to its default.
  if (game.progress.won) {
    game.speedRun = {.speedRun = true};
    game.core = LVLCLASSIC;
    game.level = 1;
  }
  leaveFor(rmGame);
  return true;
}

void objHome::onEscape(Game& game) { game.platform->window.quit(); }

RoomId objHome::resetProgress(Game& game) {
  resetData(game);
  return rmStart;
}

void objHome::stepScenery(const Game& game) {
  // The clock rests until the disc has its full size, so the rings close in without drifting. Its
  // speed then builds up from 0, which avoids a jerk.
  if (r() >= defaultR) {
    frame_ += frameSpeed_;
    frameSpeed_ = game.animateTo(frameSpeed_, 1, 8, 0.005);
  }
  lvlHeadOffset_ =
      game.animateTo(lvlHeadOffset_, player().isOnDisc() ? lvlHeadTop : lvlHeadBot, 6, 1);
}

// While the disc grows, the rings close in on it from beyond the screen.
void objHome::drawBackground(const Game& game, Canvas& canvas) const {
  const double growth = std::min(r() / defaultR, 1.0);
  // While the disc grows, the innermost ring shrinks from HYPOTSIZE to defaultR; after that it
  // follows r().
  const double base = growth < 1 ? std::lerp(game.screen.HYPOTSIZE, defaultR, growth) : r();
  const double drift = 2 * frame_;
  // The rings' offset falls back to 0 every 64 pixels, and swapping the colours hides the jump. At
  // a drift of 60, ring 0 lies at base + 60; at 70, ring 1 lies at base + 70 in the colour ring 0
  // had.
  const bool swapped = std::fmod(drift, 2 * ringWidth) >= ringWidth;
  const double toCorner = game.screen.HYPOTSIZE / 2 - defaultR;
  // The largest disc comes first, and each smaller one covers its middle to leave a ring.
  for (int i = static_cast<int>(std::ceil(toCorner / ringWidth)); i >= 0; --i) {
    canvas.disc(game.screen.centre(), base + ringWidth * i * growth + std::fmod(drift, ringWidth),
                game.palette.getColor((i % 2 == 1) != swapped));
  }
}

void objHome::drawSectorIcon(const Game& game, Canvas& canvas, const Sector& sector, int,
                             const IconPlace& place) const {
  const Color ink = game.palette.color1;
  switch (sector.menu) {
    case Menu::options: return drawIcon(game, canvas, sprIconOptions, place, ink);
    case Menu::levels: return drawIcon(game, canvas, sprIconLevels, place, ink);
    case Menu::credits: return drawIcon(game, canvas, sprIconCredits, place, ink);
    case Menu::otherMode: return drawIcon(game, canvas, sprIconVorlane, place, white);
    // Play is the one menu of this home without a case above.
    default: return drawBegin(game, canvas, place);
  }
}

// The level that the story goes on with; once it is won, in red, the speed run's best time.
void objHome::drawBegin(const Game& game, Canvas& canvas, IconPlace place) {
  const Progress& progress = game.progress;
  const Color ink = progress.won ? game.palette.colorRed : game.palette.color1;
  const auto drawLabel = [&](const std::string& label, double size) {
    canvas.text("[" + label + "]", polar(game.screen.centre(), 1.25 * place.tR, place.theta),
                centredText(fntMenu, {ink, place.alpha}, size * place.scale));
  };
  if (!progress.won) {
    drawLabel(getLevelShort(game.coreNumber(), game.level), 1);
  } else if (progress.bestTime > 0) {
    // An empty best time does not compare greater than 0, so it is never dereferenced and the
    // speed run has no label.
    drawLabel(formatTime(*progress.bestTime), 0.75);
  }
  // The label must be drawn before this, since drawLabel reads place by reference. With a tR of
  // 100 the label sits at 125 and the icon at 85.
  place.tR *= 0.85;
  drawIcon(game, canvas, sprIconPlay, place, ink);
}

void objHome::drawHeader(const Game& game, Canvas& canvas) const {
  // Planets of other kinds have no header to draw.
  for (const Cloned<MenuPlanet>& planet : planets()) {
    if (const auto* core = planet.as<objLevelSelect>())
      core->drawHeader(game, canvas, lvlHeadOffset_);
  }
}

}  // namespace talven
