/*
 * Runs a story level from its first planets to its result. A step serves the clocks, the pause and
 * the cameras first, then the pause button, then the play field, and the menu's choice last. An
 * early return from stepController skips just the rest of that method, unless the room is being
 * left or the titles have begun. The parts share level_, and once titles_ is set the play field is
 * neither stepped nor drawn.
 */
#include "play/level_controller.h"

#include <string>

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/drawing.h"
#include "play/level_result.h"
#include "play/spawner.h"

namespace talven {
namespace {

constexpr double fightDeathLimit = 20;

// The song runs on from where the last level left it.
void resumeSong(Game& game) {
  playMusic(game);
  // A position of 0 means that there is nothing to resume, so the song simply plays from its
  // start.
  if (!game.settings.musicOn || game.audio.songPosition == 0) return;
  setMusicPosition(game, game.audio.songPosition);
  setMusicGain(game, 0);
  setMusicGain(game, 1, 250);
}

void makeFirstPlanets(Game& game, Level& level) {
  addStartPlanet(game, level);
  if (level.fight) {
    // Set ahead of setUp, which receives the level and has the last word on it.
    level.death.deathLimit = fightDeathLimit;
    level.rules = level.fight->setUp(game, level);
    return;
  }
  nextRow(game, level);
  // The reverse level keeps one more row ahead, as sizeInReverse has a waiting size for rings
  // beyond the next.
  if (level.finale) nextRow(game, level);
}

void stepClocks(Game& game, const Level& level) {
  if (game.gamePaused) return;
  if (game.speedRun.speedRun) game.speedRun.time += game.gameSpeed;
  // The level's own clock stops at the goal, while the speed run's goes on. A pause stops both.
  if (!level.onGoal()) game.run.lvlTime += game.gameSpeed;
}

void serveDeveloperKeys(Game& game) {
  Window& window = game.platform->window;
  if (game.input.pressed(Key::i)) {
    game.DEBUG = !game.DEBUG;
    // Toggling in either direction voids the run: recordResult then keeps no best time and no
    // deathless mark for it.
    game.run.validTime = false;
    window.showMessage(game.DEBUG ? "Invincibility: 1" : "Invincibility: 0");
  }
  if (game.input.pressed(Key::n)) window.showMessage(std::to_string(stepsPerSecond));
}

ViewZoom measureView(const Game& game) {
  const Vec2 size = game.stage.view.size;
  // A view of 300 by 400 in a room 600 wide gives a ratio of 0.5 and a diagonal of 500.
  return {size.x / game.screen.rw, getDist({}, size)};
}

}  // namespace

objGame::objGame(Game& game, RowTable table, Cloned<Fight> fight)
    : level_{.table = std::make_shared<const RowTable>(std::move(table)),
             .fight = std::move(fight),
             .viewZoom = measureView(game),
             .hud = Hud(game)},
      pause_(game) {
  game.host().pellix_set_icon_size(1);
  game.gameSpeed = getDefaultGameSpeed();
  // Starts the run's counters afresh and carries over firstComplete alone.
  game.run = {.firstComplete = game.run.firstComplete};
  game.stage.background = game.palette.getColor(checkLvlPartner(game.core));
  stopMusic(game);
  // A boss starts its own music as it wakes.
  if (!level_.fight) resumeSong(game);
  // Has to come before invertMin and makeFirstPlanets, which both ask whether there is a finale.
  if (checkLvlReverse(game.core)) level_.finale.emplace(game, level_.table->totalSpikes);

  objPlayer& player = level_.player;
  player.numDuet = checkLvlDuets(game.core) ? 2 : 1;
  // A character at the top of a jump from the inner side keeps its head 64 short of the centre, or
  // 16 in the reverse level.
  level_.invertMin = player.gait.jumpHeightMax() + characterSize + (level_.finale ? 16 : 64);
  makeFirstPlanets(game, level_);
  resetParticles(game);
}

void objGame::step(Game& game) {
  stepController(game);
  // stepController may just have left the room or begun the titles, and the play field must not
  // move on after that.
  if (game.leavingRoom() || titles_) return;
  stepPauseButton(game);
  stepPlayField(game);
  if (pause_.stepMenu(game, rmHome) == Pause::Choice::restart) restartLevel(game);
}

void objGame::stepController(Game& game) {
  stepClocks(game, level_);
  pause_.serve(game);
  if (titles_) {
    if (titles_->step(game)) winGame(game);
    return;
  }
  level_.hud.step(game, level_);

  if (level_.finale && !game.gamePaused) {
    level_.finale->step(game, level_);
    // From here on, deaths, the restart key and the view are no longer served, and viewZoom keeps
    // its last values.
    if (level_.finale->allCaught()) return;
  }
  if (level_.death.running()) {
    stepDeath(game, level_);
    if (game.leavingRoom()) return;
  } else if (level_.bossDying()) {
    if (level_.fight->stepDeathZoom(game)) winGame(game);
    // Returning keeps stepView away from the camera, which the fight flies while its boss dies.
    return;
  }
  if (level_.death.respawnTimer > 0) level_.death.respawnTimer -= game.gameSpeed;

  // Level 0 ignores the restart key. A running death does not block it.
  if (game.level > 0 && checkRPressed(game.input)) return restartLevel(game);
  serveDeveloperKeys(game);
  stepView(game);
}

void objGame::stepView(Game& game) {
  WinZoom& zoom = level_.zoom;
  zoom.stepCountdown(game);
  if (!zoom.zooming()) {
    if (!game.gamePaused) shakeScreen(game);
  } else if (zoom.stepZoom(game, level_)) {
    // The tutorial leads to the titles within the same room, so the zoomed view has to be reset
    // for them first.
    if (!isTutorial(game)) return winGame(game);
    resetView(game);
    titles_.emplace();
  }
  // Taken after the shake or zoom, so the planets stepped next work with this step's view.
  level_.viewZoom = measureView(game);
}

bool objGame::canPause(const Game& game) const {
  return game.progress.begun && !game.gamePaused && !level_.bossDying() && !level_.zoom.zooming() &&
         !(level_.finale && level_.finale->allCaught());
}

void objGame::stepPauseButton(Game& game) {
  if (!game.progress.begun || level_.bossDying() || !pause_.toggled(game)) return;
  // canPause is false during a pause, so the press that opens the menu also closes it. Once the
  // win countdown has begun, a press can no longer open it.
  if (!canPause(game) || level_.zoom.begun()) return pause_.resumeGame(game);
  pause_.open(game, !game.speedRun.speedRun);
  level_.player.overlay.touchAlpha = 0;
}

void objGame::stepPlayField(Game& game) {
  // The player goes first, so planets and fight respond to where it stands now. The boss is left
  // to the fight, here as in draw.
  level_.player.step(game, level_);
  level_.planets.forEach([&](objPlanet& planet) {
    if (!planet.isBoss) planet.step(game, level_);
  });
  if (level_.fight) level_.fight->step(game, level_);
}

void objGame::draw(const Game& game, Canvas& canvas) const {
  if (titles_) return titles_->draw(game, canvas);
  level_.planets.backToFront([&](const objPlanet& planet) {
    if (!planet.isBoss) planet.draw(game, level_, canvas);
  });
  if (level_.fight) level_.fight->draw(game, level_, canvas);

  // The tutorial's arrow and credits lie behind the character.
  const bool behind = isTutorial(game);
  if (behind) drawOverlays(game, canvas);
  level_.player.draw(game, level_, canvas);
  if (!behind) drawOverlays(game, canvas);

  if (pause_.isOpen()) drawPauseOverlay(game, canvas);
  if (!level_.zoom.zooming()) level_.hud.drawSkull(game, level_, canvas);
  for (const Button& button : pause_.buttons()) button.drawButton(game, canvas);
  if (canPause(game)) pause_.drawBars(canvas, game.palette.color1, game.palette.color2);
}

void objGame::drawOverlays(const Game& game, Canvas& canvas) const {
  drawTimer(game, canvas);
  if (level_.zoom.zooming()) return;
  level_.hud.drawTitles(game, level_, canvas);
  if (level_.fight) level_.fight->drawOverCharacters(game, level_, canvas);
  // The buttons lie in the room, so the death zoom would carry them across the screen.
  if (!level_.bossDying())
    level_.player.overlay.drawControlUI(game, canvas, level_.player.counters);
  if (level_.finale) level_.finale->draw(game, canvas);
}

std::optional<CharacterState> objGame::character() const {
  if (titles_) return std::nullopt;
  return level_.player.state(level_.current().row, level_.current().r);
}

}  // namespace talven
