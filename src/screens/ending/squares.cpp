/*
 * Animates 60 nested squares that shrink in, straighten, spread into a cross, then gather and
 * fade. Each movement is repeated until it returns true, and the next starts from the angles,
 * sizes and offsets it left. The first three test for completion by exact equality, so the easing
 * helpers must land on their targets exactly. draw() only reads this state.
 */
#include "screens/ending/squares.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

// The arms of the cross, and its middle, which the squares take in turn.
constexpr std::array<Vec2, 5> crossArms{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}}};

}  // namespace

Squares::Squares(const Game& game)
    : squareSize_(game.screen.HYPOTSIZE / std::numbers::sqrt2),
      redCircleSize_(game.screen.HYPOTSIZE / 2) {
  for (int i = 0; i < numSquares; ++i) {
    // The two halves of the stack turn in opposite directions: the factor is about 2.2 for square
    // 0, exactly 0 for square 29, where both roots are of 30, and about -5.5 for square 59.
    const double fromMiddle = std::sqrt(numSquares - 1 - i) - std::sqrt(numSquares / 2);
    squares_[i] = {.squareR = game.screen.HYPOTSIZE / 2,
                   .squareThetaSpeed = game.gameSpeed / 200 * fromMiddle};
  }
}

bool Squares::shrinkIn(const Game& game) {
  if (settleSizes(game)) {
    straighten(game);
    return true;
  }
  for (Square& square : squares_) {
    square.squareTheta = modAngle(square.squareTheta + square.squareThetaSpeed);
  }
  return false;
}

bool Squares::settleSizes(const Game& game) {
  constexpr double evenStep = 6;
  // There are two stages: the scale comes down to 1 first, and only then do the gap and the ratio
  // even out.
  squareSize_ = game.approach(squareSize_, 1, {35, 0.001, 0.02});
  if (squareSize_ == 1) {
    squareIncAdd_ = game.approach(squareIncAdd_, evenStep, {52.5, 0.001, 0.0005});
    squareIncMult_ = game.approach(squareIncMult_, 1, {210, 0.00001, 0.00005});
  }

  // Works from the largest inward, undoing one ratio and one gap each time. At rest, with size 1,
  // ratio 1 and gap 6, square 0 has 1 + 60 * 6 = 361 and square 59 has 7.
  double r = squareSize_ * std::pow(squareIncMult_, numSquares) + squareIncAdd_ * numSquares;
  for (Square& square : squares_) {
    square.squareR = r;
    r = r / squareIncMult_ - squareIncAdd_;
  }
  return squareIncAdd_ == evenStep && squareIncMult_ == 1;
}

// A square first loses its speed, then has its angle folded, and from the next step on glides to
// 0. An angle of 3.5 folds to 0.36 - 1.57 = -1.21, three quarter turns away and so the same
// picture.
bool Squares::straighten(const Game& game) {
  bool straight = true;
  for (Square& square : squares_) {
    double& theta = square.squareTheta;
    double& speed = square.squareThetaSpeed;
    if (speed != 0) {
      speed = game.animateTo(speed, 0, 8, 0.001);
      theta = modAngle(theta + speed);
      // Quarter turns do not show, so it has at most one of them to go.
      if (speed == 0) theta = std::fmod(theta, pi) - pi / 2;
    } else {
      theta = game.approach(theta, 0, {20, 0.001, 0.001});
    }
    straight = straight && speed == 0 && theta == 0;
  }
  shrinkDisc(game);
  return straight;
}

void Squares::shrinkDisc(const Game& game) { redCircleSize_ = game.linLerp(redCircleSize_, 0, 6); }

bool Squares::spreadIntoCross(const Game& game) {
  constexpr Approach glide{40, 1, 1};
  bool inPlace = true;
  for (int i = 0; i < numSquares; ++i) {
    // Square 0 goes 30 along the first arm and square 58 goes 204 along the fourth, while every
    // fifth one, such as 59, stays in the middle. The smaller squares thus end farther out.
    const Vec2 target = crossArms[i % crossArms.size()] * ((i + 10) * 3);
    Vec2& offset = squares_[i].offset;
    offset = {game.approach(offset.x, target.x, glide), game.approach(offset.y, target.y, glide)};
    inPlace = inPlace && offset == target;
  }
  shrinkDisc(game);  // on a very wide screen some of it is still left
  return inPlace;
}

bool Squares::gatherAndFade(const Game& game) {
  bool gathered = true;
  for (int i = 0; i < numSquares; ++i) {
    Square& square = squares_[i];
    const double fullSpeed = game.gameSpeed * 0.015 * std::sqrt(numSquares - 1 - i);
    square.squareThetaSpeed =
        game.linLerp(square.squareThetaSpeed, i % 2 == 1 ? fullSpeed : -fullSpeed, 0.0005);
    square.squareTheta -= square.squareThetaSpeed;
    square.offset = {game.linLerp(square.offset.x, 0, 0.75),
                     game.linLerp(square.offset.y, 0, 0.75)};
    gathered = gathered && getDist({}, square.offset) <= 100;
  }
  if (!gathered) return false;

  auto& [dark, light] = squareAlpha_;
  light = game.animateTo(light, 0, 30, 0.01);
  // The even squares keep their colour until the odd ones have faded completely.
  if (light == 0) dark = game.animateTo(dark, 0, 30, 0.01);
  return dark == 0;
}

void Squares::draw(const Game& game, Canvas& canvas) const {
  const Palette& palette = game.palette;
  const Vec2 centre = game.screen.centre();
  canvas.disc(centre, game.screen.HYPOTSIZE, palette.colorRed);
  canvas.disc(centre, redCircleSize_, palette.color2);
  for (int i = 0; i < numSquares; ++i) {
    const Square& square = squares_[i];
    const auto corner = [&](int k) {
      return polar(centre + square.offset, square.squareR, square.squareTheta + k * pi / 2);
    };
    canvas.polygon(std::array{corner(0), corner(1), corner(2), corner(3)},
                   blend(palette.colorRed, palette.getColor(i % 2 == 1), squareAlpha_[i % 2]));
  }
}

}  // namespace talven
