#pragma once

#include <optional>
#include <vector>

#include "foundation/button.h"
#include "foundation/room.h"
#include "vorlane/vorl_saves.h"

namespace talven {

// The buttons of the death screen: home and retry at the sides, and between them a row of what the
// run has unlocked.
class DeathButtons {
 public:
  enum class Kind { btnHome, btnRetry, btnNewCore, btnColorScheme };

  struct DeathButton {
    Kind kind;
    Button button;
    Vec2 target;
    int index = 0;                // of the core or scheme on offer
    double targetR = Button{}.r;  // the size of its touch square, and so of the button

    bool atTheSide() const { return kind == Kind::btnHome || kind == Kind::btnRetry; }
  };

  // The middle row keeps below `figuresFoot`, where the figures of the tally end.
  DeathButtons(const Game& game, double figuresFoot);

  // Each rises into the middle row.
  void offerCore(const Game& game, int core) { offer(game, Kind::btnNewCore, core); }
  void offerScheme(const Game& game, int scheme) { offer(game, Kind::btnColorScheme, scheme); }
  // Home and retry wait off the screen, and do nothing, until they are called in.
  void callInSides(const Game& game);

  void step(Game& game, RunScore& score);
  void draw(const Game& game, Canvas& canvas) const;

  // Where the player has chosen to go.
  std::optional<RoomId> targetRoom() const { return targetRoom_; }
  const std::vector<DeathButton>& all() const { return buttons_; }

 private:
  void offer(const Game& game, Kind kind, int index);
  void vorlUpdateDeathButtons(const Game& game);
  void press(Game& game, DeathButton& pressed, RunScore& score);

  std::vector<DeathButton> buttons_;  // home, retry, then the middle row
  double figuresFoot_;
  bool sidesIn_ = false;
  std::optional<RoomId> targetRoom_;
};

// How everything on the death screen moves to its place.
double slideTo(const Game& game, double value, double target);

}  // namespace talven
