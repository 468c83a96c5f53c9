#pragma once

#include <optional>

#include "platform/sprites.h"
#include "platform/vec2.h"

// A beaten boss repeats its face inside its own mouth again and again, and the camera dives down
// that chain.

namespace talven {

class Canvas;
struct Game;

struct Mouth {
  Vec2 pos;
  double mouthSize = 0;
};

// The shape of such a chain. Lengths are in the units of the face before.
struct NestedFaces {
  Sprite sprite;
  int copies;
  double ratio;
  double mouthOffset;  // from the middle of a face down to its mouth
  double turn;         // of each copy against the one before
  double faceSize;
  bool firstIsLight;

  // The smallest face of the chain that starts at a boss.
  Mouth mouth(Vec2 pos, double scale) const;
  void draw(const Game& game, Canvas& canvas, Vec2 pos, double scale, double frame, double degrees,
            double alpha) const;
};

class MouthDive {
 public:
  enum class Ending {
    backOut,  // turns at the last face and flies out past the whole screen
    inside,
  };
  // `zoomSpeed` is the view's first growth per step.
  MouthDive(Ending ending, double zoomSpeed) : ending_(ending), zoomSpeed_(zoomSpeed) {}

  Mouth mouth;

  // True when it is over.
  bool step(Game& game);
  bool zoomingOut() const { return zoomingOut_; }

 private:
  Ending ending_;
  double zoomSpeed_;
  bool zoomingOut_ = false;
  std::optional<Vec2> viewCenter_;  // none before the first step
};

// Scales the view and centres it, trembling by a pixel of the screen.
void zoomTrembling(Game& game, double factor, Vec2 centre);
// Whether the view has grown until the screen's worth of room is a dot.
bool isZoomedAway(const Game& game);

}  // namespace talven
