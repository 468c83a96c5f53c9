/*
 * Turns input into walking speed and keeps the animation frames of one or two characters on a rim.
 * movePlayer sets speed and direction, getPlayerThetaSpeed turns them into a change of angle, and
 * animate picks the frames from the movement. The change of angle and the moments of a dig are
 * returned rather than applied, so it is for the owner to move theta and to flip the characters.
 */
#include "play/walker.h"

#include <algorithm>
#include <utility>

#include "foundation/frames.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr FrameRange digFrames{FRAMEPLAYERDIGSTART, FRAMEPLAYERDIGEND};
constexpr FrameRange runFrames{FRAMEPLAYERRUNSTART, FRAMEPLAYERRUNEND};
constexpr FrameRange jumpFrames{FRAMEPLAYERJUMPSTART, FRAMEPLAYERJUMPEND};
constexpr int digPreCheckFrame = FRAMEPLAYERDIGSTART + 4;
constexpr std::array footfallFrames{42, 49};

bool playerIsFlipping(double frame) { return checkPointBounds(frame - FRAMEPLAYERDIGFLIP, 0.49); }

DigMoment animateDig(Character& character, double gameSpeed) {
  double& frame = character.imageIndex;
  frame = digFrames.fullLoop(frame);
  if (frame == digPreCheckFrame) return DigMoment::preCheck;
  // A dig that began on a fractional frame is near the flip for two steps. It flips on the first.
  if (playerIsFlipping(frame) && !playerIsFlipping(frame - gameSpeed)) return DigMoment::flip;
  if (frame >= FRAMEPLAYERDIGEND) character.charDigging = false;
  return DigMoment::none;
}

double runFrame(double frame, bool chase) {
  if (runFrames.holds(frame)) return frame;
  // A loop that has just run out goes back to its start; without this test a chase would fall
  // through to the start-up cases below.
  const bool justPastLoop = frame > FRAMEPLAYERRUNEND && frame <= FRAMEPLAYERRUNEND + 1;
  if (!chase || justPastLoop) return FRAMEPLAYERRUNSTART;
  if (frame <= FRAMEPLAYERCHASESTARTEND) return std::max<double>(frame, FRAMEPLAYERCHASESTART);
  // Past the start-up, the run is joined as many frames in as the start-up spans: a span of 4
  // leads to the run's start + 4.
  return FRAMEPLAYERRUNSTART + FRAMEPLAYERCHASESTARTEND - FRAMEPLAYERCHASESTART;
}

double standFrame(double frame, double gameSpeed, bool chase) {
  // Breathing runs at a quarter of the speed of the other animations.
  const double slowed = frame - gameSpeed * 3 / 4;
  if (slowed < FRAMEPLAYERSTANDEND + 1) return slowed;
  if (!chase) return 0;
  // Stopping from a run in a chase: the stopping frames play at full speed, and then breathing
  // takes over at frame 2.
  if (frame >= FRAMEPLAYERRUNSTART && frame <= FRAMEPLAYERRUNEND + 0.5) return FRAMEPLAYERCHASESTOP;
  if (frame >= FRAMEPLAYERCHASESTOPEND) return 2;
  return frame >= FRAMEPLAYERCHASESTOP ? frame : 0;
}

}  // namespace

bool Walker::playerIsStepping(double planetR) const {
  // The comparison is exact, so a frame between whole numbers makes no footfall. The first
  // character answers for both.
  return moveSpeed > 0 && r == planetR && std::ranges::count(footfallFrames, chars[0].imageIndex);
}

void Walker::setFlipped(bool flipped) {
  for (Character& character : chars) character.charFlipped = flipped;
}

void Walker::startDig() {
  for (int c = 0; c < numDuet; ++c) {
    chars[c].charDigging = true;
    // Answers from an earlier dig's pre-check must not carry over.
    chars[c].charWillDig = {};
  }
}

void Walker::placeAround(Vec2 centre) { pos = polar(centre, r, theta); }

void Walker::movePlayer(const Game& game) {
  double& up = counters.numUp;
  double& down = counters.numDown;
  // The cap and the swap change the counters themselves, so later readers see the altered values.
  up = std::min(up, 1.0);
  down = std::min(down, 1.0);
  if (isReversed(game.settings.controlScheme)) std::swap(up, down);

  const int wanted = sign(up - down);
  const double accel = gait.moveAccel * game.gameSpeed;
  if (wanted == 0) {
    // Per step, not per tick: letting go stops twice as fast as turning round.
    moveSpeed = std::max(0.0, moveSpeed - gait.moveAccel);
  } else if (wanted == moveDir) {
    moveSpeed = std::min(gait.moveSpeedMax * std::max(up, down), moveSpeed + accel);
  } else {
    moveSpeed = std::max(0.0, moveSpeed - accel);
    // The direction turns only at a standstill. At game speed 1, a speed of 100 takes four steps
    // to reach 0, and the fifth sets off the other way.
    if (moveSpeed == 0) moveDir = wanted;
  }
}

double Walker::getPlayerThetaSpeed(double gameSpeed, double planetR, double invertMin) const {
  if (moveSpeed <= 0 || r <= 0) return 0;
  // Dividing by the circumference gives the same pace along a rim of any size: at moveSpeed 100,
  // about 16 pixels per tick.
  const double speed = -moveDir * moveSpeed / (twoPi * r) * gameSpeed;
  return planetR < invertMin ? speed * (planetR / invertMin) : speed;
}

DigMoment Walker::animate(int c, double gameSpeed, double planetR, bool chase) {
  double& frame = chars[c].imageIndex;
  frame += gameSpeed;
  if (chars[c].charDigging) return animateDig(chars[c], gameSpeed);
  if (moveSpeed > 0 && !isAirborne(planetR)) {
    frame = runFrame(frame, chase);
  } else if (r != planetR) {
    frame = jumpFrames.fullLoop(frame);
  } else {
    frame = standFrame(frame, gameSpeed, chase);
  }
  return DigMoment::none;
}

void Walker::emitDust(Game& game, int c, Vec2 planetCentre, Color color, int count,
                      int half) const {
  const bool flipped = chars[c].charFlipped;
  // Places a fan of 90 degrees. At theta 0, an unflipped first character gets -90 to 0 with
  // moveDir 1, and 0 to 90 with moveDir -1; c and half each add a half turn.
  const int trailing = (moveDir == 1) != flipped ? 90 : 0;
  const double from = -toDegrees(theta) - trailing + 180 * (flipped + c + half);
  ParticleKit& kit = game.particles;
  kit.playerParts.direction = {from, from + 90};
  kit.burst(kit.playerParts, color, polar(planetCentre, r, thetaOf(c + half)), count);
}

CharacterState Walker::state(int row, double planetR) const {
  return {.row = row,
          .planetR = planetR,
          .r = r,
          .theta = theta,
          .moveSpeed = moveSpeed,
          .jumpSpeed = jumpSpeed,
          .charFlipped = {chars[0].charFlipped, chars[1].charFlipped}};
}

}  // namespace talven
