#pragma once

#include <vector>

#include "foundation/button.h"
#include "foundation/room.h"
#include "screens/won/orb_field.h"
#include "screens/won/win_stats.h"

namespace talven {

// The character who stands on the level-won screen, getting its breath back.
class objPlayerWin {
 public:
  void step(Game& game, bool holdStill);
  void draw(const Game& game, Canvas& canvas) const;

 private:
  double frame_ = 0;
  double frameSpeed_ = 0;  // per step
};

// The screen after a won level. It opens out of the character's eye, shows how the level went, and
// dives back into the eye to play on.
class objWinLevel final : public Room {
 public:
  explicit objWinLevel(Game& game);

  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

 private:
  enum class Choice { home, restart, next };
  struct btnWinLevel {
    Choice btnID;
    Button button;
  };

  void addButtons(const Game& game);
  void stepScreen(Game& game);
  void zoomOpen(Game& game);
  void zoomAway(Game& game);
  void stepButtons(Game& game);
  void choose(Game& game, Choice choice);
  void drawWinOrbs(const Game& game, Canvas& canvas) const;

  OrbField orbs_;
  WinStats stats_;
  objPlayerWin playerWin_;
  std::vector<btnWinLevel> btns_;
  double zoomSpeed_ = 1.1;       // the view's growth per step
  bool ready_ = false;           // the opening zoom is over
  bool gameRestarting_ = false;  // the leaving zoom runs
};

}  // namespace talven
