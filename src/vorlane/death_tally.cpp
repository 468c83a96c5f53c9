/*
 * Plays the figures of a finished run through their phases, one poll at a time. Each poll slides
 * the figures toward the places of the current phase and eases the ring; once they have arrived
 * the next phase begins, except that counting first turns points into circles and circles into
 * colour levels. This works on copies taken at the start, and the progress in Game is only read.
 * What the run wins goes to DeathButtons as an offer.
 */
#include "vorlane/death_tally.h"

#include <string>

#include "foundation/audio.h"
#include "foundation/drawing.h"
#include "foundation/game.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_cores.h"

namespace talven {
namespace {

constexpr double scoreHold = 30;    // ticks before the score moves aside
constexpr double verdictTime = 10;  // ticks into that hold
constexpr double ringWidth = 20;
constexpr double widestTotal = 180;     // a longer one shrinks, to keep its ring off the buttons
constexpr double almostFull = 0.99999;  // an arc of a whole turn would draw as nothing
constexpr double prevLineY = 60;        // below the middle

void drawCentred(const Game& game, Canvas& canvas, Font font, const std::string& text, Vec2 at,
                 double scale = 1) {
  canvas.text(text, at, centredText(font, game.palette.color1, scale));
}

// Fills counter-clockwise from the top, in stripes of the scheme that is to be won.
void drawLevelRing(Canvas& canvas, Vec2 centre, double radius, double filled, const Palette& prize,
                   Color empty) {
  if (filled <= 0) return canvas.disc(centre, radius, empty);
  constexpr double top = -pi / 2;
  // A quarter filled gives -pi/2 - pi/2 = -pi, the left side, as angles grow clockwise on a screen
  // whose y points down.
  const double front = top - filled * twoPi;
  const std::pair<double, Color> stripes[]{{0, prize.color2},     {4, prize.color1},
                                           {8, prize.shade2},     {12, prize.shade1},
                                           {16, prize.colorRed2}, {18, prize.colorRed}};
  for (const auto& [inset, color] : stripes) {
    drawArc(canvas, front, top, centre, radius - inset, color);
  }
  drawArc(canvas, top, front, centre, radius, empty);
}

}  // namespace

// The layout is worked out from phase_, which has to stay declared before it. The old scores are
// copied before the run is recorded, so that the verdict compares with the best before this run.
DeathTally::DeathTally(const Game& game, int lvlScore)
    : layout_(targetLayout(game)),
      lvlScore_(lvlScore),
      dPrevScore_(game.vorlProgress.prevScore[game.coreNumber()]),
      dBestScore_(game.vorlProgress.bestScore[game.coreNumber()]),
      dScore_(circlesFor(game.core, lvlScore)),
      dCircles_(game.vorlProgress.circles),
      dColorLvl_(game.vorlProgress.colorLvl) {}

void DeathTally::vorlPollDeathScreen(Game& game, DeathButtons& buttons, bool onTick) {
  const bool inPlace = slide(game);
  const bool ringIsFull = fillRing(game);
  // With no points and no level due, counting passes straight on to done. A level still due after
  // the last point holds it back until the ring has closed.
  if (phase_ == Phase::counting && (dScore_ > 0 || levelUpIsDue(game))) {
    if (onTick) count(game, buttons, ringIsFull);
  } else if (inPlace && phase_ != Phase::done) {
    advance(game, buttons);
  }
}

DeathTally::Layout DeathTally::targetLayout(const Game& game) const {
  const double rw = game.screen.rw;
  const double rh = game.screen.rh;
  const bool shown = phase_ >= Phase::score;
  const bool split = phase_ >= Phase::split;
  return {.dScoreScale = shown ? 1.0 : 0.0,
          .dScoreX = split ? rw / 4 : rw / 2,
          .dPrevScoreY = shown ? rh / 2 + prevLineY : rh + 200,
          .dBestScoreY = shown ? rh / 2 - 70 : -200,
          .dCirclesX = split ? 3 * rw / 4 : rw + 300,
          .dScoreSubtractY = phase_ == Phase::done ? -400 : rh / 2};
}

// Says whether everything has arrived.
bool DeathTally::slide(const Game& game) {
  const Layout target = targetLayout(game);
  layout_.dScoreScale = game.animateTo(layout_.dScoreScale, target.dScoreScale, 4, 0.1);
  for (const auto place : {&Layout::dScoreX, &Layout::dPrevScoreY, &Layout::dBestScoreY,
                           &Layout::dCirclesX, &Layout::dScoreSubtractY}) {
    layout_.*place = slideTo(game, layout_.*place, target.*place);
  }
  // An exact comparison, so a phase ends only when each figure has landed on its target, not
  // merely come near.
  return layout_ == target;
}

bool DeathTally::ringIsShown(const Game& game) const {
  return vorlCanColorLevelUp(dColorLvl_) && !game.vorlProgress.unlockAll;
}

bool DeathTally::levelUpIsDue(const Game& game) const {
  // The ring is asked about first because the last scheme, 71, has no next threshold to look up.
  return ringIsShown(game) && dCircles_ >= colorThreshold[dColorLvl_ + 1];
}

// Says whether the ring has closed.
bool DeathTally::fillRing(const Game& game) {
  if (!ringIsShown(game)) return false;
  // Measured from the threshold of the present level: at level 1, which starts at 20 circles and
  // costs 30 to leave, 35 circles fill (35 - 20) / 30 = 0.5.
  const double earned = dCircles_ - colorThreshold[dColorLvl_];
  dColorLvlPct_ = game.animateTo(dColorLvlPct_, earned / colorCostStep(dColorLvl_), 2, 0.01);
  if (dColorLvlPct_ < 1) return false;
  dColorLvlPct_ = almostFull;
  return true;
}

// At each new level the count waits for the ring to catch up.
void DeathTally::count(Game& game, DeathButtons& buttons, bool ringIsFull) {
  setScreenShake(game, 1, 1);
  // With a level due at 50 circles, the count stops at 50 until the ring is full; then the 51st
  // circle, if a point is left, and the level-up fall on the same tick.
  if (dScore_ > 0 && (ringIsFull || !levelUpIsDue(game))) {
    --dScore_;
    ++dCircles_;
    playSound(game, sndCount);
  }
  if (ringIsFull && levelUpIsDue(game)) levelUp(game, buttons);
}

void DeathTally::levelUp(Game& game, DeathButtons& buttons) {
  ++dColorLvl_;
  dColorLvlPct_ = 0;
  buttons.offerScheme(game, dColorLvl_);
  playSound(game, sndChime);
  const Palette& won = colorScheme(dColorLvl_);
  const Vec2 top{layout_.dCirclesX, game.screen.rh / 2 - circlesRadius(game)};
  for (const Color color : {won.color2, won.color1, won.shade2, won.shade1}) {
    game.particles.burst(game.particles.deathParts, color, top, 8);
  }
}

void DeathTally::advance(Game& game, DeathButtons& buttons) {
  if (phase_ == Phase::score && dAnimTimer_ < scoreHold) {
    dAnimTimer_ += game.gameSpeed;
    // True on a single step, which makes the verdict fire once. The steps of the timer have to add
    // up to exactly 10, as halves do.
    if (dAnimTimer_ == verdictTime) showVerdict(game, buttons);
    return;
  }
  // Relies on the enum standing in the order of play; the caller stops at done, the last.
  phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
}

void DeathTally::showVerdict(Game& game, DeathButtons& buttons) {
  showBetterSign_ = true;
  // An equal score is no new best. Leaving here cannot lose a core, since a run that opens one
  // also beats the old best.
  if (lvlScore_ <= dBestScore_) {
    setScreenShake(game, 4, 4);
    playSound(game, sndCount);
    return;
  }
  game.particles.burst(game.particles.deathParts, game.palette.color1,
                       {layout_.dScoreX, layout_.dBestScoreY}, 16);
  setScreenShake(game, 8, 5);
  playSound(game, sndChime);

  const int nextCore = game.coreNumber() + 1;
  const bool opensNext = lvlScore_ >= UNLOCKSCORE && dBestScore_ < UNLOCKSCORE;
  if (opensNext && nextCore < NUMCORES && !game.vorlProgress.unlockAll) {
    buttons.offerCore(game, nextCore);
  }
}

void DeathTally::draw(const Game& game, Canvas& canvas) const {
  const Vec2 centre = game.screen.centre();
  drawCentred(game, canvas, fntDeathScore, std::to_string(lvlScore_), {layout_.dScoreX, centre.y},
              layout_.dScoreScale);
  if (layout_.dScoreX != centre.x) {
    drawCentred(game, canvas, fntDeathScore, std::to_string(dScore_),
                {centre.x, layout_.dScoreSubtractY}, layout_.dScoreScale);
  }
  drawCircles(game, canvas);
  drawComparison(game, canvas);
}

// Of the final total, so that the disc does not grow during the count.
double DeathTally::totalWidth(const Game& game) const {
  // Counting moves one point from dScore_ to dCircles_, so the sum holds: 95 circles and 10 points
  // measure as 105 throughout.
  return game.measure(fntDeathScore, std::to_string(dCircles_ + dScore_)).x;
}

// The buttons take this once, at the start; it stays true because the radius rests on the final
// total.
double DeathTally::figuresFoot(const Game& game) const {
  const double prevFoot = prevLineY + game.measure(fntDeathBest, "prev").y / 2;
  return game.screen.rh / 2 + std::max(circlesRadius(game), prevFoot);
}

double DeathTally::circlesRadius(const Game& game) const {
  const double width = std::min(totalWidth(game), widestTotal);
  return std::max(width, game.measure(fntDeathScore, "99").y) / 2 + 40;
}

void DeathTally::drawCircles(const Game& game, Canvas& canvas) const {
  const Vec2 centre{layout_.dCirclesX, game.screen.rh / 2};
  const double radius = circlesRadius(game);
  if (ringIsShown(game)) {
    drawLevelRing(canvas, centre, radius, dColorLvlPct_, colorScheme(dColorLvl_ + 1),
                  game.palette.color1);
  } else {
    canvas.disc(centre, radius, game.palette.color2);
  }
  canvas.disc(centre, radius - ringWidth, game.palette.colorRed);
  // Scaled by the final total, so the digits keep one size while they count: a total 240 wide is
  // drawn at 0.75 from the start.
  drawCentred(game, canvas, fntDeathScore, std::to_string(dCircles_), centre,
              std::min(1.0, widestTotal / totalWidth(game)));
}

void DeathTally::drawComparison(const Game& game, Canvas& canvas) const {
  const bool newBest = showBetterSign_ && lvlScore_ > dBestScore_;
  const std::string best = newBest ? "new best" : "best " + std::to_string(dBestScore_);
  const std::string prev = "prev " + std::to_string(dPrevScore_);
  drawCentred(game, canvas, fntDeathBest, prev, {layout_.dScoreX, layout_.dPrevScoreY});
  drawCentred(game, canvas, fntDeathBest, best, {layout_.dScoreX, layout_.dBestScoreY});
  if (!showBetterSign_) return;

  const Vec2 sign{layout_.dScoreX + game.measure(fntDeathBest, prev).x / 2 + 16,
                  layout_.dPrevScoreY - 1};
  if (lvlScore_ >= dPrevScore_) {
    canvas.disc(sign, 5, game.palette.color1);
  } else {
    canvas.box(sign, {16, 16}, 0, game.palette.color1);
  }
}

}  // namespace talven
