/*
 * Runs the camera after a win. stepCountdown counts down and raises zooming_; stepZoom then scales
 * the view on each call, first through dive and later through pullOut. The switch comes inside
 * dive, once the zoom factor has climbed past 1, and lines up what is on the planets for the
 * flight out.
 */
#include "play/win_zoom.h"

#include "foundation/audio.h"
#include "play/level.h"

namespace talven {
namespace {

constexpr double brakingHeight = 320;  // of the view, below which the dive slows
constexpr double neverAgain = 9000;    // ticks

// For the flight out, everything on a rim falls into an even ring and parades.
void lineUp(objPlanet& planet, int WINSCORE) {
  // With 4 spikes on row 3 of 12, each starts a quarter turn on from its neighbour, and the whole
  // ring a quarter turn on from row 0.
  const auto place = [&](std::size_t i, std::size_t count) {
    return static_cast<double>(i) / static_cast<double>(count) * twoPi +
           static_cast<double>(planet.row) / WINSCORE * twoPi;
  };
  planet.obAlpha = 1;
  for (std::size_t i = 0; i < planet.spikes.size(); ++i) {
    Spike& spike = planet.spikes[i];
    spike.spikeTheta = place(i, planet.spikes.size());
    spike.spikeR = planet.r;
    spike.spikeDir = planet.row % 2 == 1 ? 1 : -1;
    spike.movingSpikes = true;
    spike.spikeOutside = spike.spikeRotating = false;
    spike.spikeJumpSpeed = spike.spikeTimer = 0;
    spike.doubleSpikeLength = neverAgain;
  }
  for (std::size_t i = 0; i < planet.colorPoints.size(); ++i) {
    planet.colorPoints[i].colorTheta = place(i, planet.colorPoints.size());
  }
}

}  // namespace

void WinZoom::stepCountdown(Game& game) {
  // A finished or unstarted countdown stops here, so one countdown starts the zoom once.
  if (zoomDelay_ <= 0) return;
  zoomDelay_ = std::max(zoomDelay_ - game.gameSpeed, 0.0);
  if (zoomDelay_ > 0) return;
  zooming_ = true;
  game.stage.shake.screenShaking = false;
  playSound(game, sndWinZoom);
  setMusicGain(game, 0, 3000);
  game.audio.songPosition = musicPosition(game);
}

bool WinZoom::stepZoom(Game& game, Level& level) {
  View& view = game.stage.view;
  const double chainR = level.startPlanet().r;
  view.size = view.size * zoomSpeed_;
  if (pullingOut_) {
    pullOut(game, chainR);
  } else {
    dive(game, level);
  }
  centerView(view, level.current().pos);
  return view.size.x > chainR * game.screen.rw;
}

void WinZoom::dive(Game& game, Level& level) {
  zoomSpeed_ -= 0.005 * game.gameSpeed;
  if (game.stage.view.size.y >= brakingHeight) return;
  // With the loss above, this nets 0.003 per tick, so the shrinking slows until the factor passes
  // 1.
  zoomSpeed_ += 0.008 * game.gameSpeed;
  if (zoomSpeed_ <= 1) return;
  pullingOut_ = true;
  level.planets.forEach([&](objPlanet& planet) { lineUp(planet, level.WINSCORE()); });
}

void WinZoom::pullOut(Game& game, double chainR) {
  if (zoomPaused_) {
    zoomPauseLength_ -= game.gameSpeed;
    // During the hold, each step at game speed 1 takes away half of the speed above root(1.004),
    // leaving a slow drift.
    zoomSpeed_ -= std::max(zoomSpeed_ - game.root(1.004), 0.0) * game.gameSpeed / 2;
    zoomPaused_ = zoomPauseLength_ > 0;
  } else if (zoomSpeed_ < game.root(1.4)) {
    zoomSpeed_ += 0.04 * game.gameSpeed;
  }

  Vec2& size = game.stage.view.size;
  const double holdHeight = chainR / 4;
  // The hold happens once, as its length is used up by the end. Setting the height exactly starts
  // it from the same view however far the last step overshot.
  if (size.y > holdHeight && zoomPauseLength_ > 0 && !zoomPaused_) {
    zoomPaused_ = true;
    size = {holdHeight * game.screen.WRATIO(), holdHeight};
  }
}

}  // namespace talven
