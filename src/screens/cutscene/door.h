#pragma once

#include "platform/voice.h"
#include "screens/cutscene/set.h"

namespace talven {

// The door into the next core, which stands in both worlds. It rises from the floor with a rumble,
// then grows and hums as the character nears it.
class Door {
 public:
  explicit Door(Game& game);

  void startRising(Game& game) const;
  // From the step after it has started to rise.
  void step(Game& game, const CutsceneSet& set, double characterX);
  void draw(const Game& game, Canvas& canvas, const CutsceneSet& set) const;

  double height() const { return doorHeight_; }
  double width() const { return doorWidth_; }
  // From 0, shut in the floor, to 1 at full height.
  double rise() const { return doorHeight_ / doorHeightMax_; }
  bool stands() const { return doorHeight_ == doorHeightMax_; }

 private:
  static constexpr double firstHeight = 160;
  static constexpr double firstWidth = 96;

  void follow(Game& game, const CutsceneSet& set, double characterX);
  void drawTunnel(const Game& game, Canvas& canvas, const CutsceneSet& set) const;

  Voice doorSound_;
  double doorHeight_ = 0;
  double doorHeightMax_ = firstHeight;
  double doorWidth_ = firstWidth;
  double doorTimer_ = 0;  // ticks; the tunnel's bands creep inward by it
  bool doorSwitched_ = false;
};

}  // namespace talven
