/*
 * Moves the cursor character along a rim, off it and back onto it, with the sound, dust and
 * drawing of each move. The ground is passed in, so the same code serves the disc and the planets.
 * In a frame walk() comes first, as it fills counters; fall() then applies the jumpSpeed that
 * jump() set and the home lowers.
 */
#include "screens/home/home_character.h"

#include "foundation/audio.h"
#include "foundation/frames.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr int jumpDust = 5;

}  // namespace

void HomeCharacter::walk(Game& game) {
  counters = readKeys(game);
  overlay.touchControls(game, counters);
  movePlayer(game);
  // No planet here counts as small: the pace along the rim is the same on all of them.
  theta = modAngle(theta + getPlayerThetaSpeed(game.gameSpeed, r, 0));
}

void HomeCharacter::jump(Game& game, const Ground& ground) {
  jumpSpeed = gait.jumpSpeedMax;
  isJumping = true;
  raiseDust(game, ground, jumpDust);
  setScreenShake(game, 2, 4);
  playJumpSound(game);
}

void HomeCharacter::fall(Game& game, const Ground& ground) {
  r -= jumpSpeed * game.gameSpeed;
  // With ground.r 300, r 297 and jumpSpeed -5 at gameSpeed 1, r becomes 302. That is past the rim,
  // so it is set to 300 and the jump ends.
  if (r < ground.r || (style.landsFromInsideOnly && !isInside())) return;
  r = ground.r;
  jumpSpeed = 0;
  isJumping = false;
  if (ground.settled) raiseDust(game, ground, jumpDust);
  playSound(game, sndStep0);
}

void HomeCharacter::soundFootsteps(Game& game, const Ground& ground) const {
  if (!playerIsStepping(ground.r)) return;
  playStepSound(game);
  raiseDust(game, ground, footfallDust());
}

void HomeCharacter::freeze(const Ground& ground) {
  r = ground.r;
  // A dig keeps its frame, so that its animation can run to the end.
  if (!chars[0].charDigging) chars[0].imageIndex = 0;
}

void HomeCharacter::digDisc() {
  startDig();
  // After startDig(), so that this frame is the one that stands.
  chars[0].imageIndex = FRAMEPLAYERDIGSTART;
}

void HomeCharacter::standOn(int menuPlanet, double planetR, double angle) {
  planet = menuPlanet;
  r = planetR;
  theta = angle;
  jumpSpeed = 0;
  chars[0].charFlipped = false;
}

void HomeCharacter::returnToDisc(double discR) {
  planet.reset();
  r = discR;
  chars[0].charFlipped = true;
}

Color HomeCharacter::fillColor(const Palette& palette, bool light) const {
  return style.shadedFill ? palette.getShade(light) : palette.getColor(!light);
}

// In the colour of its fill.
void HomeCharacter::raiseDust(Game& game, const Ground& ground, int count) const {
  emitDust(game, 0, ground.centre, fillColor(game.palette, isAgainstDisc()), count);
}

void HomeCharacter::draw(const Game& game, Canvas& canvas, const Ground& ground,
                         bool reversed) const {
  const Palette& palette = game.palette;
  // True when both hold or neither does, so changing either one swaps the tones.
  const bool light = isAgainstDisc() == reversed;
  drawOnRim(canvas, *this, 0, ground.centre, style.sprites(game, 0),
            {palette.getColor(light), fillColor(palette, light)});
}

}  // namespace talven
