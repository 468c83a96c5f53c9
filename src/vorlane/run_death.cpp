/*
 * Plays the end of a run from its fatal hit. The constructor takes the score at once, silences the
 * game and stops the player; step then counts the flash down, and at its end endFlash plays the
 * crash, sets off the bursts and puts out the spike. The death screen is stepped all the while,
 * and drawFlash draws only while the count lasts.
 */
#include "vorlane/run_death.h"

#include <limits>

#include "foundation/audio.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr double holeR = 72;
constexpr double holeOutline = 8;

// A planet counts once every character has dug through it.
int scoreOf(const objVorlPlayer& player, const objVorlPlanet& planet) {
  // On row 5 this gives 5 with everyone through and 4 otherwise; the maximum keeps row 0 from
  // giving -1.
  return std::max(0, planet.row - (player.playerAllFlipped() ? 0 : 1));
}

// The screen's edge takes the planet's first spike with it, if there is one.
void putOutSpike(PlanetChain& chain, RunHit hit) {
  std::vector<VorlSpike>& spikes = chain.planet().spikes;
  const std::size_t slot = hit.spike.value_or(0);
  // Made inactive and not erased, so the slot numbers in other hits still fit. The bounds test
  // covers a row without spikes.
  if (slot < spikes.size()) spikes[slot].spikeActive = false;
}

// The planet, aghast.
void drawFace(const Game& game, Canvas& canvas) {
  const ScreenModel& screen = game.screen;
  const Color ground = game.palette.color2;
  canvas.disc(screen.centre(), screen.HYPOTSIZE, ground);
  canvas.disc(screen.centre(), screen.rh / 2 - 20, game.palette.colorRed);
  for (const double side : {-120, 120}) {
    canvas.disc({screen.rw / 2 + side, screen.rh / 4}, 80, ground);
  }
  canvas.disc({screen.rw / 2, 3 * screen.rh / 4 - 20}, 140, ground);
}

// The victim seen through a hole, and the culprit, huge, on the other half of the screen.
void drawCulprit(const Game& game, Canvas& canvas, Vec2 hole, const Spike& spike) {
  const ScreenModel& screen = game.screen;
  const Color red = game.palette.colorRed2;
  canvas.ring(hole, holeR, std::numeric_limits<double>::infinity(), game.palette.color2);
  canvas.ring(hole, holeR - holeOutline / 2, holeR + holeOutline / 2, red);

  const double size = screen.rh / 48;
  // The sign picks the half away from the hole and also mirrors the sprite.
  const double side = hole.x > screen.rw / 2 ? -1 : 1;
  canvas.sprite(vorlSpikeSprites(spike.kind).body,
                screen.centre() + Vec2{side * screen.rw / 4, 12 * size},
                {.frame = spike.spikeImage, .scale = {side * size, size}, .paint = red});
}

}  // namespace

bool fillsScreen(const Game& game, const PlanetChain& chain) {
  return chain.planet().r >= game.screen.rh / 2;
}

RunDeath::RunDeath(Game& game, objVorlPlayer& player, const PlanetChain& chain, RunHit hit)
    : hit_(hit), screen_(game, scoreOf(player, chain.planet())) {
  // A death in the tutorial counts too: objVorlGame reads this flag, and a run begun with it set
  // has no tutorial.
  game.vorlProgress.begun = true;
  stopAllAudio(game);
  setScreenShake(game, 6, 6);
  player.jumpSpeed = 0;
  player.moveSpeed = 0;
}

void RunDeath::step(Game& game, const objVorlPlayer& player, PlanetChain& chain) {
  // The first test keeps a finished count at 0, so endFlash runs once.
  if (flashingFace_ > 0 && --flashingFace_ == 0) endFlash(game, player, chain);
  screen_.step(game);
}

void RunDeath::endFlash(Game& game, const objVorlPlayer& player, PlanetChain& chain) {
  playSound(game, sndCrash);
  for (int c = 0; c < player.numDuet; ++c) {
    // Only the struck character bursts, unless the planet fills the screen; then all do.
    if (c != hit_.character && !fillsScreen(game, chain)) continue;
    emitDeathBurst(game, player.middleOf(c, chain.centreFor(c)), game.palette.colorRed);
  }
  putOutSpike(chain, hit_);
}

void RunDeath::hitAgain(PlanetChain& chain, RunHit hit) {
  if (hit.character == hit_.character || bothDead_) return;
  bothDead_ = true;
  putOutSpike(chain, hit);
}

void RunDeath::drawFlash(const Game& game, Canvas& canvas, const objVorlPlayer& player,
                         const PlanetChain& chain) const {
  if (flashingFace_ == 0) return;
  // A hit without a spike must leave here, since the call below reads *hit_.spike.
  if (!hit_.spike || fillsScreen(game, chain)) return drawFace(game, canvas);
  drawCulprit(game, canvas, player.middleOf(hit_.character, chain.centreFor(hit_.character)),
              chain.planet().spikes[*hit_.spike]);
}

}  // namespace talven
