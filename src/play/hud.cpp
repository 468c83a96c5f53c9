/*
 * Eases and draws what lies over a level: its label, the skull, the tutorial's arrow and credits,
 * and the pause screen. step moves the offsets and alphas towards targets read from the level, and
 * the const draw methods merely show them. In the tutorial drawTitles hands over to drawTutorial,
 * so the label and the credits never appear together.
 */
#include "play/hud.h"

#include <string>

#include "foundation/labels.h"
#include "platform/canvas.h"
#include "play/level.h"
#include "play/tutorial_arrow.h"

namespace talven {
namespace {

constexpr std::uint64_t skullSalt = 103;

struct Credit {
  std::string_view top, bottom;
};
// Each slides in on one row of the tutorial and out on the next.
constexpr std::array credits{Credit{"music and sound design", "by tamsel + ruvik dorne"},
                             Credit{"a game", "by odrimel"}};

// Enough to push a credit past the edge: at this offset the inset in drawTutorial comes to 54 -
// 150 = -96, whatever drh is.
double titleOffsetMax(const Game& game) { return 150 + game.screen.drh; }

// The top left corner of the safe area, or what the speed run's clocks leave of it.
Vec2 corner(const Game& game) {
  return {game.screen.vx, game.screen.vy + (game.speedRun.speedRun ? 90 : 0)};
}

bool isOrdinary(const Level& level) { return !level.fight && !level.finale; }

ArrowTarget targetOf(const objPlanet& planet) { return {planet.pos, planet.r, planet.isFlipped}; }

}  // namespace

Hud::Hud(const Game& game) : titleOffset_(titleOffsetMax(game)), skull_{-24, corner(game).y + 20} {}

void Hud::step(const Game& game, const Level& level) {
  const int row = level.current().row;
  // Rows 1 and 3 aim for 0, which is fully in. This runs in other levels too, though only
  // drawTutorial reads it.
  titleOffset_ =
      game.animateTo(titleOffset_, row == 1 || row == 3 ? 0 : titleOffsetMax(game), 6, 1);

  skull_.x = game.animateTo(skull_.x, corner(game).x + 20, 8, 1);
  if (game.run.lvlDeaths > 0) skullAlpha_ = game.linLerp(skullAlpha_, 0, 0.025);

  // The level's number shows until the start planet has been dug.
  const bool titleOn = isOrdinary(level) && level.startPlanet().gaps[0].invertMarginTarget > 0;
  // The flag itself is the target, 1 or 0.
  titleAlpha_ = game.linLerp(titleAlpha_, titleOn, 0.05);
}

void Hud::burstSkull(Game& game) const {
  game.particles.burst(game.particles.deathParts, game.palette.colorRed, skull_, 16);
}

void Hud::drawTitles(const Game& game, const Level& level, Canvas& canvas) const {
  if (isTutorial(game)) return drawTutorial(game, level, canvas);
  if (titleAlpha_ <= 0 || !game.progress.begun) return;
  canvas.text(getLevelShort(game.coreNumber(), game.level), corner(game) + Vec2{80, -25},
              {.font = fntIntroBy,
               .paint = {game.palette.getColor(!checkLvlPartner(game.core)), titleAlpha_}});
}

void Hud::drawTutorial(const Game& game, const Level& level, Canvas& canvas) const {
  if (level.death.running() || level.onGoal() || game.gamePaused) return;
  const objPlanet& planet = level.current();
  // The child can be missing, and the arrow then gets no second target.
  const objPlanet* child = level.planets.find(planet.child);
  drawTutorialArrow(game, canvas, level.player, targetOf(planet), planet.scale,
                    planet.gaps.invertStart,
                    child ? std::optional(targetOf(*child)) : std::nullopt);
  // Row 0 has no credit, yet (0 - 1) / 2 truncates to 0 and would show the first.
  if (planet.row == 0) return;

  // Rows 1 and 2 give the first credit, 3 and 4 the second, so a credit keeps its text while it
  // slides out on the row after its own. From row 5 on `at` would throw, so the tutorial's goal
  // has to come by then.
  const Credit& credit = credits.at((planet.row - 1) / 2);
  const ScreenModel& screen = game.screen;
  const double inset = 54 - titleOffset_ + screen.drh;
  const TextStyle style{fntLevelTitle, game.palette.color1, HAlign::centre, VAlign::middle};
  canvas.text(credit.top, {screen.rw / 2, inset}, style);
  canvas.text(credit.bottom, {screen.rw / 2, screen.rh - inset}, style);
}

void Hud::drawSkull(const Game& game, const Level& level, Canvas& canvas) const {
  if (!isOrdinary(level) || game.level == 0 || skullAlpha_ <= 0) return;
  // The alpha stays at exactly 1 until a death is counted, so the skull holds still before that
  // and trembles while it fades.
  const Vec2 tremble = skullAlpha_ < 1 ? game.stage.jitter(skullSalt).diagonal() : Vec2{};
  drawSkullIcon(game, canvas, skull_ + tremble, skullAlpha_);
}

void drawPauseOverlay(const Game& game, Canvas& canvas) {
  const bool light = checkLvlPartner(game.core);
  const Vec2 centre = game.screen.centre();
  canvas.disc(centre, game.screen.HYPOTSIZE, game.palette.getColor(light));

  const auto line = [&](const std::string& text, Font font, double y) {
    canvas.text(text, centre + Vec2{0, y},
                {font, game.palette.getColor(!light), HAlign::centre, VAlign::bottom});
  };
  const std::string label =
      checkLvlReverse(game.core) ? "end" : getLevelShort(game.coreNumber(), game.level);
  line("Game Paused (" + label + ")", fntIntroBy, -60);
  line("time " + formatTime(game.run.lvlTime), fntMenuTitle, 70);
  line("deaths " + std::to_string(game.run.lvlDeaths), fntMenuTitle, 120);
}

}  // namespace talven
