#pragma once

#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;
struct Level;

// What is written over a level: its number, the skull that shows until the first death, and the
// tutorial's arrow and credits.
class Hud {
 public:
  explicit Hud(const Game& game);

  void step(const Game& game, const Level& level);
  // For the level's first death.
  void burstSkull(Game& game) const;

  void drawTitles(const Game& game, const Level& level, Canvas& canvas) const;
  void drawSkull(const Game& game, const Level& level, Canvas& canvas) const;

 private:
  void drawTutorial(const Game& game, const Level& level, Canvas& canvas) const;

  double titleAlpha_ = 0;
  double titleOffset_;  // how far the credits have slid out
  Vec2 skull_;
  double skullAlpha_ = 1;
};

// Covers the level with its name, time and deaths.
void drawPauseOverlay(const Game& game, Canvas& canvas);

}  // namespace talven
