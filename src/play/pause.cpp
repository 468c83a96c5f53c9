/*
 * Keeps the pause menu and the game's pause flag in step. The menu counts as open while btns_
 * holds buttons: open fills it and sets gamePaused, whereas resumeGame only empties it and leaves
 * the flag for the next serve to clear. The step in which the menu closes therefore stays paused
 * to its end.
 */
#include "play/pause.h"

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/game.h"
#include "foundation/touch_controls.h"
#include "platform/canvas.h"

namespace talven {

Pause::Pause(Game& game)
    : btnPause_{.pos = {game.screen.rw - 50 - game.screen.vx, 50 + game.screen.vy}, .r = 60} {
  game.gamePaused = false;
}

bool Pause::toggled(const Game& game) const {
  const Input& input = game.input;
  return btnPause_.checkButtonReleased(input) || input.pressed(Key::p) ||
         input.pressed(Key::padStart) || checkEscPressed(input);
}

void Pause::open(Game& game, bool offerRestart) {
  playSound(game, sndPause);
  game.host().pellix_set_icon_size(2);
  game.gamePaused = true;
  const TouchSpots spots = touchSpots(game);
  // The count before the push picks the spot, so without a restart button the last icon moves up
  // to the second spot.
  const auto add = [&](Sprite icon) { btns_.push_back({spots[btns_.size()], icon}); };
  btns_.clear();
  add(sprIconHome);
  if (offerRestart) add(sprIconRestart);
  add(sprIconNext);
}

void Pause::resumeGame(Game& game) {
  game.host().pellix_set_icon_size(1);
  btns_.clear();
}

void Pause::serve(Game& game) {
  for (Button& button : btns_) button.updateHover(game);
  if (game.gamePaused && !isOpen()) {
    game.gamePaused = false;
    game.host().pellix_set_icon_size(1);
  }
}

Pause::Choice Pause::stepMenu(Game& game, RoomId home) {
  const auto taken = std::ranges::find_if(btns_, [&](const Button& b) { return b.take(game); });
  if (taken == btns_.end()) return Choice::none;
  if (taken->icon == sprIconRestart) return Choice::restart;
  if (taken->icon == sprIconHome) {
    stopAllAudio(game);
    gotoRoom(game, home);
  } else {
    // This empties btns_, so `taken` must not be read afterwards.
    resumeGame(game);
  }
  return Choice::none;
}

void Pause::drawBars(Canvas& canvas, Color edge, Color fill) const {
  for (const double side : {-8, 8}) {
    const Vec2 centre = btnPause_.pos + Vec2{side, 0};
    canvas.box(centre, {12, 28}, 0, edge);
    canvas.box(centre, {8, 24}, 0, fill);
  }
}

}  // namespace talven
