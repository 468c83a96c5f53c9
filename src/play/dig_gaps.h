#pragma once

#include <array>

#include "platform/color.h"
#include "play/row_table.h"
#include "play/walker.h"

// The openings in a planet's rim through which the characters dig, in both modes.

namespace talven {

// One flag for each gap.
using GapSet = std::array<bool, 2>;

struct DigGap {
  // What a gap's lip measures tells its state.
  static constexpr double lipOpen = 12;
  static constexpr double lipLit = 6;    // a character stands in it and can dig
  static constexpr double lipFar = 0.5;  // on a planet that the characters have yet to reach

  double invertArc = INVERTARC;  // its width
  double invertTarget = INVERTARC;
  double invertMargin = 0;  // its lip
  double invertMarginTarget = 0;
  int digShade = 1;

  // For the characters' planet. It chimes as it lights up.
  void highlight(Game& game, bool diggable);
  void showFromAfar();
  // Shuts it without easing the lip.
  void dropLip() { invertMargin = invertMarginTarget = 0; }

  void easeLip(const Game& game);
  // A gap opens at once, but narrows only when its lip is gone. True if the width changed.
  bool easeArc(const Game& game);
};

struct DigGaps {
  DigGaps() = default;
  explicit DigGaps(const Row& row);

  std::array<DigGap, 2> gap{DigGap{.digShade = 1}, DigGap{.digShade = 2}};
  double invertStart = pi / 2;
  double invertDist = pi;
  int invertDir = 1;
  bool invertToggle = false;
  bool movingDig = false;
  double digSpeed = Row::digSpeed;
  bool invertDistMoving = false;
  GapMotion invertDistMoveType = INVERTSIN;
  bool invertMovingMain = false;  // INVERTCHAIN: gap 0 is the one that advances

  DigGap& operator[](int g) { return gap[g]; }
  const DigGap& operator[](int g) const { return gap[g]; }
  double centreOf(int g) const { return invertStart + g * invertDist; }

  // Whether character `c` stands on the outer side within gap `g`, and that is open.
  bool admits(const Walker& walker, int g, int c) const;

  // Moves gap 1 against gap 0, if the row asks for that.
  void moveApart(const Game& game);
  // Turns both gaps, if the row asks for that.
  void turn(const Game& game);

  // A gap is drawn as a slice in the colour of its lip, most of which a wedge in the planet's own
  // colour then covers, set `inset` from the centre.
  void drawLip(Canvas& canvas, int g, Vec2 centre, double r, Color color) const;
  void drawWedge(Canvas& canvas, int g, Vec2 centre, double r, double inset, Color color) const;
};

// The gaps that a dig passes at its flip: those that admit the character `now`, or did at the
// pre-check. Of two it takes one, unless `both` is allowed.
GapSet gapsToPass(const Character& character, GapSet now, bool both = false);

// Takes a character to the other side of the rim. Going in, it shuts the gaps behind it.
void digThrough(Game& game, Character& character, DigGaps& gaps, GapSet passed);

}  // namespace talven
