/*
 * Shows the result of a level as a chain of small animations, each waiting for the one before. The
 * title slides in first, then the row for the time, then the one for the deaths; a row's count
 * starts once that row is in. The badge waits for the time count and a short delay. step advances
 * these distances and counters, and draw only reads them.
 */
#include "screens/won/win_stats.h"

#include "foundation/audio.h"
#include "foundation/drawing.h"
#include "foundation/game.h"
#include "foundation/labels.h"
#include "screens/won/win_colors.h"

namespace talven {
namespace {

constexpr double wordGap = 15;

double bestTime(const Game& game) {
  return game.progress.lvlTimeBest[game.coreNumber()][game.level];
}

std::string_view titleWord(CoreKind core) {
  switch (core) {
    case LVLDUETS: return "with";
    case LVLINVERT: return "from";
    case LVLCOLOR: return "and";
    default: return "to";
  }
}

std::string levelTitle(const Game& game) {
  if (game.level == 0) return "the beginning";
  return getLevelShort(game.coreNumber(), game.level) + " " + std::string(titleWord(game.core)) +
         " reravere";
}

std::string timeRemark(const Game& game) {
  const double best = bestTime(game);
  // A stored best of 0 counts as no best at all.
  if (game.run.firstComplete || best == 0) return "";
  return game.run.lvlTime <= best ? "[best]" : "[" + formatTime(best) + "]";
}

// Between the word "time" and the count.
Vec2 timePos(const Game& game) { return game.screen.centre() - Vec2{0, 122}; }

// Where the badge is, or the first line of skulls.
Vec2 checkPos(const Game& game) { return game.screen.centre() - Vec2{0, 64}; }

double slideIn(const Game& game, double dist) { return game.approach(dist, 0, {4, 1, 4}); }

void celebrate(Game& game, Vec2 at) {
  playSound(game, sndChime);
  setScreenShake(game, 4, 4);
  game.particles.burst(game.particles.deathParts, game.palette.colorRed, at, 16);
}

}  // namespace

// newBest_ tests for equality, so the stored best must already include this run when the screen is
// built; a tied time counts as well. statRowDist_ copies titleDist_, which therefore has to be
// declared before it.
WinStats::WinStats(const Game& game)
    : title_(levelTitle(game)),
      remark_(timeRemark(game)),
      newBest_(game.run.lvlTime == bestTime(game) && !game.run.firstComplete),
      hasRows_(game.level > 0),
      titleDist_(game.screen.rw / 2),
      statRowDist_{titleDist_, titleDist_} {}

void WinStats::step(Game& game) {
  titleDist_ = slideIn(game, titleDist_);
  // Without rows the step ends here for good, so the level numbered 0 gets no counts and no badge.
  if (titleDist_ != 0 || !hasRows_) return;
  slideRows(game);
  if (statRow_ > timeRow) countTime(game);
  if (statRow_ > deathsRow) countDeaths(game);
  awardBadge(game);
}

bool WinStats::timeArrived(const Game& game) const {
  return statCounter_[timeRow] == game.run.lvlTime;
}

void WinStats::slideRows(const Game& game) {
  // Past the last row statRow_ would index outside the array.
  if (statRow_ == statRowLength) return;
  double& dist = statRowDist_[statRow_];
  // Only the time row's distance is used in drawing. For the deaths the slide is just a wait
  // before their count begins.
  dist = slideIn(game, dist);
  if (dist <= 0) ++statRow_;
}

void WinStats::countTime(Game& game) {
  if (timeArrived(game)) return;
  double& count = statCounter_[timeRow];
  count = game.approach(count, game.run.lvlTime, {4, 1, 30});
  // The sound and the shake come once, in the step that reaches the time; later steps leave at the
  // top.
  if (!timeArrived(game)) return;

  if (newBest_) {
    // The string is only measured, to find how far to the right the remark lies.
    const double toRemark = game.measure(fntMenuTitle, formatTime(count) + " [bes").x;
    celebrate(game, timePos(game) + Vec2{toRemark, 0});
  } else {
    playSound(game, sndCount);
    setScreenShake(game, 2, 4);
  }
}

void WinStats::countDeaths(Game& game) {
  double& count = statCounter_[deathsRow];
  // Sounds when a whole number is reached: a step from 1.8 to 2.3 does, one from 1.3 to 1.8 does
  // not. With no deaths the count stays at 0 and is silent.
  const double next = std::floor(count) + 1;
  count = game.linLerp(count, game.run.lvlDeaths, 0.5);
  if (count < next) return;
  playSound(game, sndCount);
  setScreenShake(game, 1, 3);
}

void WinStats::awardBadge(Game& game) {
  if (checkDelay_ > 0) {
    // The delay stands still until the time has been counted.
    if (timeArrived(game)) checkDelay_ -= game.gameSpeed;
  } else if (game.run.lvlDeaths == 0 && !checkVisible_) {
    checkVisible_ = true;
    celebrate(game, checkPos(game));
  }
}

void WinStats::draw(const Game& game, Canvas& canvas) const {
  if (hasRows_) drawTime(game, canvas);
  // Shares its place with the first skulls, but needs a level without deaths, so the two do not
  // meet.
  if (checkVisible_) drawSkullIcon(game, canvas, checkPos(game), 1);
  drawSkulls(game, canvas);
  canvas.text(title_, game.screen.centre() - Vec2{0, 248 + titleDist_},
              {.font = fntIntroBy, .paint = winColors(game).body, .halign = HAlign::centre});
}

void WinStats::drawTime(const Game& game, Canvas& canvas) const {
  const PairColors colors = winColors(game);
  const auto widthOf = [&](std::string_view text) { return game.measure(fntMenuTitle, text).x; };
  // Each on a patch of background, since a passing orb would read as a full stop.
  const auto write = [&](std::string_view text, double x, Color color) {
    constexpr double patchHeight = 32;
    const Vec2 middle = timePos(game) + Vec2{x + widthOf(text) / 2, 0};
    canvas.box(middle, {widthOf(text), patchHeight}, 0, colors.fill);
    canvas.text(text, middle, centredText(fntMenuTitle, color));
  };
  // The word and the count slide in from opposite sides and stop 15 either side of timePos.
  const double apart = wordGap + statRowDist_[timeRow];
  const std::string time = formatTime(statCounter_[timeRow]);
  write("time", -apart - widthOf("time"), colors.body);
  write(time, apart, colors.body);
  if (timeArrived(game) && !remark_.empty()) {
    write(remark_, apart + widthOf(time) + wordGap, game.palette.colorRed);
  }
}

void WinStats::drawSkulls(const Game& game, Canvas& canvas) const {
  constexpr int perLine = 40;
  constexpr Vec2 spacing{16, 24};
  const double count = statCounter_[deathsRow];
  for (int j = 0; j < count; ++j) {
    const int line = j / perLine;
    // The skull that is being counted is not yet part of what is centred.
    const int centred = std::min(static_cast<int>(count) - line * perLine, perLine);
    // Centres each line on its own: with 45 deaths the first line runs from column -19.5 to 19.5
    // and the second from -2 to 2. At a count of 2.5 three skulls show, centred as two.
    const double column = j % perLine - (centred - 1) / 2.0;
    drawPair(canvas, {sprSkull, sprSkullBg}, winColors(game),
             checkPos(game) + Vec2{column * spacing.x, line * spacing.y},
             {.frame = 1, .scale = {3, 3}});
  }
}

}  // namespace talven
