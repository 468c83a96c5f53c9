#pragma once

#include "platform/input.h"
#include "platform/sprites.h"

namespace talven {

class Canvas;
struct Game;

// A menu button. It looks pressed while a finger is on it and acts when the finger lifts there.
struct Button {
  Vec2 pos;
  Sprite icon{};
  double r = 76;  // half the side of its square touch area
  bool hover = false;

  bool checkButtonDown(const Input& input) const;
  bool checkButtonReleased(const Input& input) const;

  // Follows the fingers, with a tick as one comes onto the button.
  void updateHover(Game& game);
  // Whether the player takes the button in this step.
  bool isPressed(const Game& game) const;
  // The same, and if so it clicks.
  bool take(Game& game) const;

  // The middle of the cap, which sinks while pressed.
  Vec2 capCentre() const { return pos + Vec2{0, hover ? 6.0 : -14.0}; }

  // In the story's look, which the partner core reverses.
  void drawButton(const Game& game, Canvas& canvas) const;
};

}  // namespace talven
