#pragma once

#include "platform/vec2.h"

// The card that announces a core: rings that flow inward, its title, and its characters.

namespace talven {

class Canvas;
struct Game;

class TitleRings {
 public:
  void animateTitleBG(const Game& game);
  // Nothing until the rings have been animated once.
  void drawTitleBG(const Game& game, Canvas& canvas, Vec2 centre) const;

 private:
  double ringTime_ = 0;
  double ringSize_ = 0;
  bool ringSwitched_ = false;
};

void drawWorldTitle(const Game& game, Canvas& canvas);

// The core's characters in their win pose, standing 64 pixels below `centre`.
void drawTitlePlayer(const Game& game, Canvas& canvas, Vec2 centre);

}  // namespace talven
