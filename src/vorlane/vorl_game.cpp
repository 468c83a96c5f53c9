/*
 * Runs one endless run, from its tutorial or first row to the death screen. A step serves the
 * pause, the border and the shake, then moves the player and after it the planets; a landing shows
 * as a changed row and can set off music and colours. Once a hit has filled death_, step goes to
 * stepAfterDeath instead, and the run's clock stands still. What draw paints comes from the same
 * state, back to front.
 */
#include "vorlane/vorl_game.h"

#include <string>

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/frames.h"
#include "foundation/game.h"
#include "play/character_look.h"
#include "play/tutorial_arrow.h"
#include "vorlane/vorl_button.h"
#include "vorlane/vorl_cores.h"
#include "vorlane/vorl_music.h"

namespace talven {
namespace {

constexpr int megaSpikeN = 13;

// Colours that were cycling must not stay half way between two schemes.
void restoreColors(Game& game) { vorlSetColorScheme(game, game.vorlProgress.currentColorScheme); }

void vorlRestartLevel(Game& game) {
  restoreColors(game);
  stopAllAudio(game);
  gotoRoom(game, rmVorlGame);
}

// The protagonist's face, as large as the screen and upside down.
void drawPauseOverlay(const Game& game, Canvas& canvas) {
  constexpr double size = 36;
  constexpr double faceHeight = 44;
  canvas.disc(game.screen.centre(), game.screen.HYPOTSIZE, game.palette.color1);
  // Seven frames a second, wrapped at FRAMEPLAYERSTANDEND; 1,500 ms gives 10.5 before the wrap.
  const double frame = std::fmod(game.stage.milliseconds() / 1000 * 7, FRAMEPLAYERSTANDEND);
  // A turn of 180 degrees swaps left and right as well as top and bottom; the negative width swaps
  // left and right back.
  canvas.sprite(
      getPlayerSprite(game, 0).body, game.screen.centre() - Vec2{0, size * faceHeight},
      {.frame = frame, .scale = {-size, size}, .degrees = 180, .paint = game.palette.colorRed});
}

ArrowTarget arrowTarget(const objVorlPlanet& planet) {
  return {planet.pos, planet.r, planet.isFlipped()};
}

}  // namespace

// Members are set in the order of their declaration, so tutorial_ must stay declared before
// chain_, and chain_ before player_.
objVorlGame::objVorlGame(Game& game)
    : tutorial_(!game.vorlProgress.begun),
      pause_(game),
      colors_(game),
      web_(rollWeb(game.effects, vorlCheckLvlPlus(game.core) ? 1.5 : 1)),
      chain_(game, tutorial_),
      player_(chain_) {
  game.gameSpeed = getDefaultGameSpeed();
  game.run = {};
  game.vorlProgress.unlockAll = game.host().pellix_is_cheat_mode_on();
  game.vorlProgress.lastPlayed = game.coreNumber();
  game.host().pellix_set_icon_size(1);
  vorlRollGenders(game);
  game.stage.background = game.palette.color1;
  resetParticles(game);

  stopMusic(game);
  if (tutorial_) stopAllAudio(game);
  // Started after the calls that stop sound, and silent until step sets its gain from the strain.
  rumbleSound_ = playSoundLoop(game, sndRumble);
  setSoundGain(game, rumbleSound_, 0);
}

void objVorlGame::step(Game& game) {
  if (death_) return stepAfterDeath(game);

  colors_.vorlShiftColors(game);
  if (!game.gamePaused) game.run.lvlTime += game.gameSpeed;
  pause_.serve(game);
  if (game.level > 0 && checkRPressed(game.input)) return vorlRestartLevel(game);
  developerKeys(game);
  closeBorder(game);
  shakeScreen(game);

  stepPauseButton(game);
  if (!game.gamePaused) stepField(game);
  setSoundGain(game, rumbleSound_, game.gamePaused ? 0 : chain_.strain(game));

  if (pause_.stepMenu(game, rmVorlHome) == Pause::Choice::restart) vorlRestartLevel(game);
  // Asked after the menu, which may have chosen the home screen in this very step. A restart puts
  // the colours back by itself.
  if (game.stage.nextRoom == rmVorlHome) restoreColors(game);
}

// The planets stand still from the fatal hit on.
void objVorlGame::stepAfterDeath(Game& game) {
  death_->step(game, player_, chain_);
  if (death_->holdsPlayer()) return;
  // Once let go, a character can still be struck; hitAgain drops a repeat for the same one.
  if (const auto hit = player_.step(game, chain_, true)) death_->hitAgain(chain_, *hit);
}

void objVorlGame::developerKeys(Game& game) const {
  Window& window = game.platform->window;
  if (game.input.pressed(Key::i)) {
    game.DEBUG = !game.DEBUG;
    window.showMessage("Invincibility: " + std::to_string(game.DEBUG));
  }
  if (game.input.pressed(Key::n)) window.showMessage(std::to_string(stepsPerSecond));
}

// The border waits beyond the corners, then comes to meet the planet; closer once all are inside.
void objVorlGame::closeBorder(const Game& game) {
  // The tips stand at rh less this size. With rh 1000 and r 400 they make for 632 from the centre,
  // and for 568 once all are inside.
  const double target = chain_.gameStarted() ? planet().r + (player_.playerAllFlipped() ? 32 : -32)
                                             : (game.screen.rh - game.screen.HYPOTSIZE) / 2;
  megaSpikeSize_ = game.animateTo(megaSpikeSize_, target, 6, 1);
}

void objVorlGame::stepPauseButton(Game& game) {
  if (!canPause() || !pause_.toggled(game)) return;
  if (game.gamePaused) return pause_.resumeGame(game);
  pause_.open(game);
  player_.overlay.touchAlpha = 0;
}

void objVorlGame::stepField(Game& game) {
  // Both are read before the player's step, which may land on a new planet.
  const int row = planet().row;
  const bool wasStarted = chain_.gameStarted();
  const std::optional<RunHit> hit = player_.step(game, chain_, false);
  if (planet().row != row) passMilestones(game, wasStarted);
  // A fatal hit leaves before the planets grow, so the flash shows the planet as it was when
  // struck. With DEBUG on, the hit is passed over.
  if (hit && !game.DEBUG) return vorlHitPlayer(game, *hit);
  chain_.step(game, player_);
}

void objVorlGame::passMilestones(Game& game, bool wasStarted) {
  if (!wasStarted && chain_.gameStarted()) {
    vorlPlayMusic(game);
    colors_.shiftingColors = vorlCheckLvlPlus(game.core);
  }
  // This method runs only when the row has changed, so an exact match does not fire again while
  // the player stays on the row.
  if (planet().row == UNLOCKSCORE) {
    vorlPlayUltraMusic(game);
    colors_.shiftingColors = true;
  }
}

void objVorlGame::vorlHitPlayer(Game& game, RunHit hit) {
  death_.emplace(game, player_, chain_, hit);
  colors_.shiftingColors = false;
  // No colours are shifted after a death, so a palette caught half way would stay on the screen.
  restoreColors(game);
}

void objVorlGame::draw(const Game& game, Canvas& canvas) const {
  if (game.gamePaused) {
    drawPauseOverlay(game, canvas);
  } else {
    drawField(game, canvas);
  }
  drawBorder(game, canvas);
  // The bars stay through the death sequence, under its circle, though they no longer pause.
  if (!game.gamePaused && !chain_.tutOn() && game.vorlProgress.begun) {
    pause_.drawBars(canvas, game.palette.shade2, game.palette.color2);
  }
  // The order decides what covers what: particles lie over the death screen and the flash over
  // both, with only the buttons on top.
  if (death_) death_->screen().draw(game, canvas);
  if (!game.gamePaused) game.particles.playerSystem.draw(canvas);
  if (death_) death_->drawFlash(game, canvas, player_, chain_);
  for (const Button& button : pause_.buttons()) vorlDrawButton(game, canvas, button);
}

void objVorlGame::drawField(const Game& game, Canvas& canvas) const {
  chain_.draw(game, canvas, web_, colors_.shiftingColors);
  if (chain_.tutOn() && !death_) {
    drawTutorialArrow(game, canvas, player_, arrowTarget(planet()), planet().scale,
                      planet().gaps.invertStart, arrowTarget(chain_.children().back()));
  }
  if (!fillsScreen(game, chain_)) player_.draw(game, canvas, chain_, death_.has_value());
  if (!death_) player_.overlay.drawControlUI(game, canvas, player_.counters);
}

// A ring of great spikes. It turns by a little more than one spike each step, so it seems to creep.
void objVorlGame::drawBorder(const Game& game, Canvas& canvas) const {
  constexpr double spacing = twoPi / megaSpikeN;
  const Vec2 centre = game.screen.centre();
  const double tipR = game.screen.rh - megaSpikeSize_;
  const double baseR = 0.75 * game.screen.HYPOTSIZE;
  for (int i = 0; i < megaSpikeN; ++i) {
    // The 13 spikes are alike and about 27.7 degrees apart, so only the turn beyond a whole
    // spacing shows. lvlTime stops in a pause and from the fatal hit on, and the ring stops with
    // it.
    const double theta = i * spacing + game.run.lvlTime;
    canvas.polygon(std::array{polar(centre, tipR, theta), polar(centre, baseR, theta - spacing / 2),
                              polar(centre, baseR, theta + spacing / 2)},
                   game.palette.colorRed);
  }
}

std::optional<CharacterState> objVorlGame::character() const {
  return player_.state(planet().row, planet().r);
}

}  // namespace talven
