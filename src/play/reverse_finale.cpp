/*
 * Runs the chase against a growing red disc. Each step raises the target radius, eases the real
 * one toward it and hits the player when it arrives, with shake and rumble rising as it nears. A
 * catch halves the target and lowers the count of partners; at zero the sounds fade, a delay runs
 * out and the game is won.
 */
#include "play/reverse_finale.h"

#include "foundation/audio.h"
#include "platform/canvas.h"
#include "play/level.h"
#include "play/level_result.h"

namespace talven {
namespace {

constexpr double flashingRedMax = 4;
constexpr double growth = 0.5;  // of the disc, in pixels per tick
constexpr double fadeMilliseconds = 2000;

// The first boss's scream, with smaller ones inside its mouth.
void drawFace(const Game& game, Canvas& canvas, double r) {
  constexpr double screamFrame = 25;
  Vec2 at = game.screen.centre();
  // With r = 70 the scales are 2, 0.8125 and about 0.33, and the second and third faces sit 24 and
  // then 9.75 pixels further down.
  double scale = r / 35;
  for (const Color color : {game.palette.color2, game.palette.colorRed, game.palette.color2}) {
    canvas.sprite(sprBoss1, at, {.frame = screamFrame, .scale = {scale, scale}, .paint = color});
    at.y += 12 * scale;
    scale *= 0.40625;
  }
}

}  // namespace

ReverseFinale::ReverseFinale(Game& game, int totalSpikes)
    : totalSpikes_(totalSpikes),
      currentSpikes_(totalSpikes),
      rumbleSound_(playSoundLoop(game, sndRumble)) {
  setSoundGain(game, rumbleSound_, 0);
}

void ReverseFinale::step(Game& game, Level& level) {
  flashingRed_ = game.linLerp(flashingRed_, 0, 1);
  finalRTarget_ += growth * game.gameSpeed;
  finalR_ = game.animateTo(finalR_, finalRTarget_, 2, 1);

  const objPlayer& player = level.player;
  const double nearness = player.r > 0 ? finalR_ / player.r : 1;
  setScreenShake(game, 1, nearness * 10);
  // On the inner side the character hangs toward the disc.
  if (finalR_ >= player.r - (player.playerAllFlipped() ? characterSize : 0)) hitPlayer(game, level);

  // The gain is left alone once the last partner is caught, or it would override the fade begun in
  // catchPartner.
  if (!allCaught()) {
    setSoundGain(game, rumbleSound_, nearness);
  } else if (endDelay_ > 0) {
    endDelay_ -= game.gameSpeed;
  } else {
    winGame(game);
  }
}

void ReverseFinale::catchPartner(Game& game, Level& level) {
  level.current().spikes.clear();
  --currentSpikes_;
  // Only the target drops, say from 80 to 40; the disc itself follows over the next steps.
  finalRTarget_ /= 2;
  flashingRed_ = flashingRedMax;
  if (allCaught()) {
    setMusicGain(game, 0, fadeMilliseconds);
    setSoundGain(game, rumbleSound_, 0, fadeMilliseconds);
  }
  setScreenShake(game, 3, 8);
  level.player.emitDeathParticles(game, level);
}

void ReverseFinale::draw(const Game& game, Canvas& canvas) const {
  const Palette& palette = game.palette;
  canvas.disc(game.screen.centre(), finalR_, palette.colorRed);
  drawFace(game, canvas, finalR_);

  // Each catch whitens the screen a little more.
  const View& view = game.stage.view;
  const Vec2 spare{100, 100};
  // With 4 partners the opacity goes 0.25, 0.5, 0.75, 1. The blend factor is 4 / 4 = 1 at a catch
  // and falls with flashingRed_.
  canvas.rect(view.pos - spare, view.pos + view.size + spare,
              {blend(palette.color2, palette.colorRed, flashingRed_ / flashingRedMax),
               1 - static_cast<double>(currentSpikes_) / totalSpikes_});
}

}  // namespace talven
