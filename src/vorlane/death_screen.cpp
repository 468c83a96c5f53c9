/*
 * Runs what follows the fatal hit: 24 ticks of delay, then a disc that grows from the middle until
 * it covers the screen, and only then the tally, whose end calls in the side buttons and records
 * the score. A room chosen on a button starts a second disc, and the game goes to that room once
 * this one covers the screen too.
 */
#include "vorlane/death_screen.h"

#include "foundation/controls.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr double deathLimit = 24;  // ticks

double grown(const Game& game, double radius) {
  return game.animateTo(radius, game.screen.HYPOTSIZE, 8, 1);
}

bool coversScreen(const Game& game, double radius) { return radius >= game.screen.HYPOTSIZE / 2; }

}  // namespace

bool DeathScreen::isDying() const { return deathTimer_ >= deathLimit; }

void DeathScreen::step(Game& game) {
  deathTimer_ += game.gameSpeed;
  shakeScreen(game);
  if (!isDying()) return;

  deathScreenSize_ = grown(game, deathScreenSize_);
  if (coversScreen(game, deathScreenSize_)) poll(game);
  if (checkMousePressed(game.input) || checkActionPressed(game)) snapDeathScreen(game);
  if (const auto room = buttons_.targetRoom()) wipe(game, *room);
  if (!game.leavingRoom()) buttons_.step(game, score_);
}

void DeathScreen::poll(Game& game) {
  const DeathTally::Phase before = tally_.phase();
  tally_.vorlPollDeathScreen(game, buttons_, deathTimer_ == std::floor(deathTimer_));
  if (tally_.phase() != before && tally_.phase() == DeathTally::Phase::done) {
    buttons_.callInSides(game);
    vorlRecordData(game, score_);
  }
}

// Skips ahead to the count.
void DeathScreen::snapDeathScreen(Game& game) {
  // Polling, rather than setting the phase, still runs the verdict and its offer of a core, and
  // stops before a point is counted.
  deathScreenSize_ = game.screen.HYPOTSIZE;
  while (tally_.phase() < DeathTally::Phase::counting) poll(game);
}

void DeathScreen::wipe(Game& game, RoomId targetRoom) {
  newScreenSize_ = grown(game, newScreenSize_);
  if (coversScreen(game, newScreenSize_)) gotoRoom(game, targetRoom);
}

void DeathScreen::draw(const Game& game, Canvas& canvas) const {
  canvas.disc(game.screen.centre(), deathScreenSize_, game.palette.colorRed);
  if (coversScreen(game, deathScreenSize_)) tally_.draw(game, canvas);
  // Over the tally but under the buttons, which are still seen while the wipe hides the figures.
  canvas.disc(game.screen.centre(), newScreenSize_, game.stage.background);
  buttons_.draw(game, canvas);
}

}  // namespace talven
