#pragma once

#include <vector>

#include "foundation/button.h"
#include "foundation/room.h"
#include "platform/color.h"

namespace talven {

// The pause button in the top right corner and the menu that it opens, in both modes. The room
// decides when the pause may open, and draws the overlay and the menu's buttons.
class Pause {
 public:
  enum class Choice { none, restart };

  // Starts unpaused.
  explicit Pause(Game& game);

  // Whether the corner was tapped or a pause key pressed in this step.
  bool toggled(const Game& game) const;
  void open(Game& game, bool offerRestart = true);
  // Takes the menu down; play goes on with the next `serve`.
  void resumeGame(Game& game);

  // First in a step: follows the fingers over the menu, or ends a pause that was closed.
  void serve(Game& game);
  // Last in a step: resumes or leaves for `home` if that was chosen. A restart is the room's to do.
  Choice stepMenu(Game& game, RoomId home);

  bool isOpen() const { return !btns_.empty(); }
  const std::vector<Button>& buttons() const { return btns_; }
  void drawBars(Canvas& canvas, Color edge, Color fill) const;

 private:
  Button btnPause_;
  std::vector<Button> btns_;
};

}  // namespace talven
