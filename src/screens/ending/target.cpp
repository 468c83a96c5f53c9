/*
 * Moves 40 nested circles through breathing, colouring, closing and parting. The base sizes hold
 * the layout, and ripple() adds the wave to them afresh in every step, so the breathing never
 * builds up in them. part() takes over the sizes that close() leaves and widens circleDist_, which
 * separates the curtains, their orbs and the half circles alike when they are drawn.
 */
#include "screens/ending/target.h"

#include "foundation/audio.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

// Ticks into the parting.
constexpr double tearTime = 60;
constexpr double hurryTime = 90;

// The breath runs through the circles as a wave, from -1 to 1.
double wave(double time, int i) { return std::cos(time / 30 - i * pi / 16); }

}  // namespace

Target::Target(const Game& game) {
  for (int i = 0; i < numCircles; ++i) {
    const double size =
        (1 - static_cast<double>(i) / numCircles) * (game.screen.HYPOTSIZE / 2 + 50);
    circles_[i] = {.circleSizeBase = size, .circleSize = size};
  }
}

void Target::breathe(double time) {
  // ripple() writes circle 0 too, so its size is set again afterwards. With a base of 800 and the
  // wave at 1, largest is 820 and the swell 20.5, which makes circle 0 820.5 until it is put back
  // to 820.
  const double largest = circles_[0].circleSizeBase * (1 + wave(time, 0) / numCircles);
  ripple(time, largest / numCircles);
  circles_[0].circleSize = largest;
}

void Target::ripple(double time, double swell) {
  for (int i = 0; i < numCircles; ++i) {
    circles_[i].circleSize = std::max(0.0, circles_[i].circleSizeBase + swell * wave(time, i));
  }
}

// Each circle follows the one inside it, so the colour flows outward.
bool Target::takeColor(const Game& game, double time) {
  double& innermost = circles_.back().circleColorAlpha;
  innermost = game.animateTo(innermost, 1, 4, 0.0001);
  // Going from the largest inward, circles 0 to 37 read their inner neighbour before it moves in
  // this step. The colour therefore spreads by one circle a step and first reaches circle 0 in the
  // 39th.
  for (int i = 0; i < numCircles - 1; ++i) {
    double& alpha = circles_[i].circleColorAlpha;
    alpha = game.animateTo(alpha, circles_[i + 1].circleColorAlpha, 2.5, 0.0001);
  }
  breathe(time);
  return std::ranges::all_of(circles_, [](const Circle& c) { return c.circleColorAlpha == 1; });
}

bool Target::close(Game& game, double time) {
  orbs_.animateWinOrbs(game);
  bool closed = true;
  for (int i = 0; i < numCircles; ++i) {
    const double target = 2 * (numCircles - i);
    double& size = circles_[i].circleSizeBase;
    size = game.approach(size, target, {100, 1, 0.25});
    closed = closed && size == target;
  }
  breathe(time);
  return closed;
}

bool Target::part(Game& game, double time, double elapsed) {
  orbs_.animateWinOrbs(game);
  // After close() the bases run from 80 down to 2. Circle 0 gets 80 + 2 * wave, just as breathe()
  // gave it, so its size does not jump, and the smallest shrinks to 0 at the trough.
  ripple(time, 2);
  if (elapsed < tearTime) return false;
  // The loop starts only in the step where elapsed is exactly 60, and its handle is kept for the
  // fade below.
  if (elapsed == tearTime) rumble_ = playSoundLoop(game, sndDoorRumble);

  const double half = game.screen.rw / 2;
  // The strength falls from 10 while the halves are shut to 1 once they have gone nine tenths of
  // the way to the edge, and stays there.
  setScreenShake(game, 3, std::max((half - circleDist_) / half * 10, 1.0));
  if (elapsed > hurryTime) {
    circleDistSpeed_ += 0.025;
    // Begun anew in every step, the fade has a long tail.
    setSoundGain(game, rumble_, 0, 1000);
  }
  circleDist_ += circleDistSpeed_ * game.gameSpeed;
  if (circleDist_ <= half + 50) return false;
  stopSound(game, sndDoorRumble);
  return true;
}

void Target::drawCurtains(const Game& game, Canvas& canvas) const {
  constexpr double bleed = 10;  // as much as the screen shakes
  const Vec2 centre = game.screen.centre();
  const Vec2 farCorner = game.screen.size() + Vec2{bleed, bleed};
  // While they are shut the left one covers all, since smoothed edges that meet leave a seam.
  const double leftEdge = circleDist_ > 0 ? centre.x - circleDist_ : farCorner.x;
  canvas.rect({-bleed, -bleed}, {leftEdge, farCorner.y}, game.palette.color1);
  canvas.rect({centre.x + circleDist_, -bleed}, farCorner, game.palette.color1);

  const double seconds = game.stage.milliseconds() / 1000;
  for (const OrbField::Orb& orb : orbs_.orbs()) {
    Vec2 at = polar(centre, orb.orbR, orb.orbTheta);
    at.x += at.x > centre.x ? circleDist_ : -circleDist_;
    const double growth = orbs_.growth(orb);
    // The index shifts the phase, so the orbs do not twinkle in unison. Below, abs() keeps the
    // radius from going negative when an orb is smaller than its twinkle.
    const double twinkle = std::sin(seconds + static_cast<double>(orb.index));
    canvas.disc(at, growth < 1 ? orb.orbSize * growth : std::abs(orb.orbSize + twinkle),
                game.palette.getShade(orb.shade()));
  }
}

void Target::draw(const Game& game, Canvas& canvas) const {
  const Palette& palette = game.palette;
  const Vec2 centre = game.screen.centre();
  const Vec2 apart{circleDist_, 0};
  if (circleDist_ > 0) canvas.disc(centre, radius(), palette.getOppColor(game.stage.background));
  for (int i = 0; i < numCircles; ++i) {
    const Circle& circle = circles_[i];
    const Color color =
        blend(palette.getColor(i % 2 == 0), palette.getShade(i), circle.circleColorAlpha);
    if (circleDist_ > 0) {
      canvas.halfDisc(centre + apart, circle.circleSize, 0, color);
      canvas.halfDisc(centre - apart, circle.circleSize, pi, color);
    } else {
      canvas.disc(centre, circle.circleSize, color);
    }
  }
}

}  // namespace talven
