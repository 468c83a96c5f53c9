/*
 * Builds a round menu with a sector for each core and four more, and draws its rays, icons and
 * scores. makeSectors() puts the cores first, so a play sector's index is also its core number in
 * openSector(), drawSectorIcon() and the constructor's choice of first sector.
 * vorlIsCoreUnlocked() decides both whether a core opens and how drawCore() shows it, which keeps
 * the two in step. Scores and unlocking are read from game.vorlProgress.
 */
#include "screens/home/vorl_home.h"

#include "foundation/drawing.h"
#include "screens/game_titles.h"
#include "screens/home/color_planet.h"
#include "screens/home/home_summary.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_cores.h"
#include "vorlane/vorl_music.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

constexpr int numRays = 8;
constexpr double lockScale = 0.7;  // leaves room for the score in a narrow sector

// The cores' sectors come first, by number, from left to right along the bottom. The others go on
// counter-clockwise.
std::vector<Sector> makeSectors() {
  constexpr std::array menus{Menu::otherMode, Menu::options, Menu::credits, Menu::colors};
  constexpr double playWedgeSize = pi / 8;
  // NUMCORES must stay below 16: sixteen wedges of pi / 8 fill the circle and leave nothing for
  // the other menus.
  constexpr double playWedgeSizeAll = NUMCORES * playWedgeSize;

  std::vector<Sector> sectors;
  // Angles grow clockwise on the screen, so this is the left end of the cores' span, which is
  // centred on pi / 2, straight down. Taking sizes off the edge moves it to the right.
  double edge = pi / 2 + playWedgeSizeAll / 2;
  // A sector is centred half its size past the edge, and the edge then moves on by the whole size.
  // The first core is centred pi / 16 from the left end, the second 3 * pi / 16.
  const auto add = [&](Menu menu, double size) {
    sectors.emplace_back(menu, modAngle(edge - size / 2), size);
    edge -= size;
  };
  for (int core = 0; core < NUMCORES; ++core) add(Menu::play, playWedgeSize);
  for (const Menu menu : menus) add(menu, (twoPi - playWedgeSizeAll) / menus.size());
  return sectors;
}

// A core opens through the score on the one before it. Core 0 has none before it, and testing for
// it first keeps bestScore[-1] from being read.
bool vorlIsCoreUnlocked(const VorlProgress& progress, int core) {
  return progress.unlockAll || core == 0 || progress.bestScore[core - 1] >= UNLOCKSCORE;
}

}  // namespace

// lastPlayed can serve as the first sector because the cores' sectors are numbered like the cores.
objVorlHome::objVorlHome(Game& game)
    : Home(game,
           {.gait = {.moveAccel = 60, .moveSpeedMax = 120},
            .character = {.sprites = vorlGetPlayerSprite,
                          .shadedFill = true,
                          .landsFromInsideOnly = true},
            .otherMode = rmStart,
            .digsOnPlanets = true,
            .options = {.border = &Palette::shade2,
                        .ringsShowChoice = true,
                        .level = &Palette::shade1,
                        .icon = &Palette::shade1,
                        .offMark = &Palette::colorRed2,
                        .saveOnBounce = savePref,
                        .soundsReturn = false,
                        .saveOnReturn = vorlSaveData},
            .outline = &Palette::shade2,
            .petalFace = &Palette::shade1,
            .iconInset = 90,
            .title = vorlGameTitle,
            .titleFont = fntVorlMenuTitle,
            .titleSpread = 9,
            .creditsFont = fntVorlMenuCredits,
            .creditsInset = 20},
           makeSectors(), game.vorlProgress.lastPlayed) {
  // Overwritten on each entry, so unlockAll follows the host's present answer and not an earlier
  // one.
  game.vorlProgress.unlockAll = game.host().pellix_is_cheat_mode_on();
  vorlPlayMusic(game);
  selectContinuePoint(game, game.vorlProgress.topLevel);
}

bool objVorlHome::openSector(Game& game, const Sector& sector, int index) {
  if (sector.menu == Menu::colors) {
    addPlanets<objColorSelect>(game, numColorPlanets, sector);
    return true;
  }
  // Refusing a locked core before anything is written leaves the progress, core and level as they
  // were.
  if (!vorlIsCoreUnlocked(game.vorlProgress, index)) return false;
  game.vorlProgress.begun = true;
  game.selectCore(index);
  // A core is played from its first level, whatever level was in game before.
  game.level = 1;
  leaveFor(rmVorlGame);
  return true;
}

void objVorlHome::onPageTurned(Game& game) {
  if (credits().allVisited()) vorlSetAch(game, "ACH_CREDITSVL");
}

RoomId objVorlHome::resetProgress(Game& game) {
  vorlResetData(game);
  return rmVorlStart;
}

// The rays reach in from the corners as the disc grows.
void objVorlHome::drawBackground(const Game& game, Canvas& canvas) const {
  // Rays start 2 * raySize apart, so the gaps are as wide as the rays: eight of each, 22.5 degrees
  // wide.
  constexpr double raySize = pi / numRays;
  const double corner = game.screen.HYPOTSIZE / 2;
  for (int i = 0; i < numRays; ++i) {
    // This turns the rays by one radian in two seconds, a full circle in about 12.6 seconds.
    const double theta = 2 * i * raySize + game.stage.milliseconds() / 2000;
    canvas.slice(game.screen.centre(), corner, theta - raySize / 2, raySize, game.palette.shade1);
  }
  // Painted over the rays, the disc leaves just their outer ends in view. With a corner of 500 and
  // an r() of 100, they show from 350 outward.
  canvas.disc(game.screen.centre(), corner - 1.5 * r(), game.palette.color1);
}

void objVorlHome::drawSectorIcon(const Game& game, Canvas& canvas, const Sector& sector, int index,
                                 const IconPlace& place) const {
  const Palette& palette = game.palette;
  switch (sector.menu) {
    case Menu::otherMode: return drawIcon(game, canvas, sprIconMainGame, place, palette.colorRed);
    case Menu::options: return drawIcon(game, canvas, sprIconOptions, place, palette.shade2);
    case Menu::credits: return drawIcon(game, canvas, sprIconCredits, place, palette.shade2);
    case Menu::colors: return drawSwatch(game, canvas, place);
    // Play sectors are the ones left, and their index is the core number.
    default: return drawCore(game, canvas, index, place);
  }
}

// Its name and best score or, while it is locked, the score to reach on the core to its left.
void objVorlHome::drawCore(const Game& game, Canvas& canvas, int core, const IconPlace& place) {
  const Palette& palette = game.palette;
  const Vec2 centre = game.screen.centre();
  const auto write = [&](std::string_view text, Vec2 at, Font font, Color color) {
    canvas.text(text, at, centredText(font, {color, place.alpha}, place.scale));
  };
  // The opening varies but the closing bracket is added here: "[" and 12 give "[12]".
  const auto score = [&](std::string_view opening, int value) {
    return std::string(opening) + std::to_string(value) + "]";
  };
  if (vorlIsCoreUnlocked(game.vorlProgress, core)) {
    write(vorlCoreLabels[core], polar(centre, place.tR, place.theta), fntVorlMenu, palette.shade2);
    write(score("[", game.vorlProgress.bestScore[core]), polar(centre, place.tR + 45, place.theta),
          fntVorlMenuSmall, palette.colorRed2);
    return;
  }
  // Just the lock is shrunk by lockScale; the score beneath it keeps the full place.scale.
  drawIcon(game, canvas, sprLock, {place.tR, place.theta, lockScale * place.scale, place.alpha},
           palette.colorRed2);
  // Across, as far out as an open core's score; up or down, 15 px less far.
  const Vec2 at{polar(centre, place.tR + 45, place.theta).x,
                polar(centre, place.tR + 30, place.theta).y};
  write(score("<[", UNLOCKSCORE), at, fntVorlMenuSmall, palette.colorRed2);
}

void objVorlHome::drawSwatch(const Game& game, Canvas& canvas, const IconPlace& place) {
  const Palette& p = game.palette;
  const std::array colors{p.color1, p.color2, p.shade2, p.shade1, p.colorRed2, p.colorRed};
  const Vec2 at = polar(game.screen.centre(), place.tR, place.theta);
  const double size = 44 * place.scale;
  // A rim that stays 2 pixels wide at any scale, since the 2 is added after scaling.
  canvas.disc(at, size + 2, {p.colorRed, place.alpha});
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // Discs shrink by a sixth of size at a time, so each colour keeps a band around the next.
    // Multiplying by size first keeps the division in floating point; the two counts alone would
    // divide to 0 for all but the first disc.
    canvas.disc(at, size * (colors.size() - i) / colors.size(), {colors[i], place.alpha});
  }
}

}  // namespace talven
