#pragma once

#include <optional>

#include "foundation/palette.h"
#include "play/character_look.h"
#include "play/walker.h"

namespace talven {

// The home disc or a menu planet, as something to stand on.
struct Ground {
  Vec2 centre;
  double r = 0;
  bool settled = false;  // neither growing nor shrinking
};

// The character that is a home screen's only cursor. The home decides what its actions mean.
struct HomeCharacter : Walker {
  // What its mode makes of it.
  struct Style {
    SpritePair (*sprites)(const Game&, int) = getPlayerSprite;
    bool shadedFill = false;           // filled with a shade of the scheme, not with the other tone
    bool landsFromInsideOnly = false;  // so it alights on a menu planet without a footfall
  };

  Style style;
  std::optional<int> planet;  // the menu planet that it stands on, if not on the disc
  bool isJumping = false;

  bool isOnDisc() const { return !planet; }
  bool isInside() const { return chars[0].charFlipped; }

  // Reads every device, and moves along the rim.
  void walk(Game& game);
  void jump(Game& game, const Ground& ground);
  // Moves toward or away from the centre, and lands if that reaches the rim.
  void fall(Game& game, const Ground& ground);
  void soundFootsteps(Game& game, const Ground& ground) const;
  // Stands still with its eye where the camera expects it.
  void freeze(const Ground& ground);

  // Starts a dig at its first frame.
  void digDisc();
  void standOn(int menuPlanet, double planetR, double angle);
  void returnToDisc(double discR);

  // `reversed` trades the colours of its body and its fill.
  void draw(const Game& game, Canvas& canvas, const Ground& ground, bool reversed) const;

 private:
  // Whether the disc's face, rather than the surroundings, lies behind it.
  bool isAgainstDisc() const { return isOnDisc() == isInside(); }
  Color fillColor(const Palette& palette, bool light) const;
  void raiseDust(Game& game, const Ground& ground, int count) const;
};

}  // namespace talven
