#pragma once

#include "foundation/cores.h"
#include "foundation/palette.h"

namespace talven {

class Canvas;
struct Game;
struct ScreenModel;

// One of a cutscene's two worlds.
struct World {
  double dX = 0;     // its door
  double dY = 0;     // its floor
  double dMult = 1;  // -1 turns it over

  // The mirrored world hangs below its floor unless it is turned over.
  double below(double distance) const { return dY + dMult * distance; }
};

// What a cutscene's parts all stand on: the character's world and its mirror image, and the colours
// that these have at the moment.
struct CutsceneSet {
  CutsceneSet(const ScreenModel& screen, CoreKind scene);

  CoreKind scene;  // the core just finished
  double startX;   // where the character's walk-in ends
  World upper;
  World mirrored;
  bool allFlipped;           // the two tones have traded places
  bool charStarted = false;  // the character has reached `startX`, which raises the door

  // How much of the way from the start to the door lies behind a character at `x`.
  double progress(double x) const { return (x - startX) / (upper.dX - startX); }

  // After the last of the cores there is no door, and the mirrored figure is a red phantom.
  bool phantom() const { return scene >= LVLCOLOR; }
  // The mirrored world's floor and door have the tones the other way round.
  bool doorInverted() const;
  // So have its background and its figure.
  bool worldInverted() const { return doorInverted() && !phantom(); }
  // Each world has taken one of the shades.
  bool doorColored() const { return scene == LVLINVERT && charStarted; }

  // The scene's background tone, and the tone that stands out against it.
  Color ground(const Palette& palette) const { return palette.getColor(allFlipped); }
  Color ink(const Palette& palette) const { return palette.getColor(!allFlipped); }
  // What floors, door frames and orbs are drawn in. The other world's shade is a world's backdrop.
  Color upperInk(const Palette& palette) const;
  Color mirroredInk(const Palette& palette) const;

  // `rise` is how far the door has risen, from 0 to 1.
  void drawBackdrop(const Game& game, Canvas& canvas, double rise, double alpha) const;
  void drawFloors(const Game& game, Canvas& canvas, double alpha) const;
};

}  // namespace talven
