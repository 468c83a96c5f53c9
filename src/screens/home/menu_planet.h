#pragma once

#include <vector>

#include "platform/canvas.h"
#include "screens/home/home_character.h"

namespace talven {

// What the action on a menu planet leads to.
enum class Choice { stay, back, enterLevel };

// A planet of an open menu. It orbits inside the home disc until the character jumps onto it, then
// grows in the middle, where walking its rim picks one of its divisions.
class MenuPlanet {
 public:
  static constexpr double bigSize = 192;

  virtual ~MenuPlanet() = default;

  void step(Game& game, HomeCharacter& player, bool menuOpen);
  // Another menu has opened since its own closed: it only shrinks away.
  void stepAway(const Game& game);
  bool isGone() const { return targetR_ == 0 && r_ == 0; }
  Ground ground() const { return {pos_, r_, r_ == targetR_}; }
  bool isInReach(const HomeCharacter& player) const;
  // Ends its growth and its way to the middle at once.
  void settle(const Game& game);

  virtual bool isOpen(const Game&) const { return true; }
  // The character's jump has reached it. Unless it does otherwise, it is landed on at division 0.
  virtual void meet(Game& game, HomeCharacter& player);
  virtual Choice choose(Game& game) = 0;
  virtual void draw(const Game& game, Canvas& canvas) const = 0;

 protected:
  struct Form {
    int numDivs = 0;
    double minSize = 48;      // in orbit
    double waitingSize = 48;  // while the character stands on another
    bool closesGaps = false;  // its divisions come together again in orbit
  };

  MenuPlanet(const Game& game, const Form& form, int index, double orbitTheta, int activeDiv = 0);

  int index() const { return index_; }
  Vec2 pos() const { return pos_; }
  double r() const { return r_; }
  double oR() const { return oR_; }
  double scale() const { return r_ / bigSize; }
  // With its border.
  double outerR() const { return r_ + 10 * scale(); }
  double innerSize() const { return innerSize_; }
  // In orbit it is too small for its details.
  bool isGrown() const { return r_ > form_.minSize; }

  int activeDiv() const { return activeDiv_; }
  double divTheta(int div) const { return div * divSize(); }
  double divMargin(int div) const { return divMargin_[div]; }
  // A point on a division's middle line, `distance` from the tip of its wedge.
  Vec2 onDiv(int div, double distance) const;
  void drawDiv(Canvas& canvas, int div, double radius, Paint paint) const;

 private:
  virtual void onDivChanged(Game&) {}

  double divSize() const { return twoPi / form_.numDivs; }
  void ease(const Game& game);
  void leave();
  void followCharacter(Game& game, const HomeCharacter& player);
  void easeMargins(const Game& game, double gap);

  Form form_;
  int index_;
  Vec2 pos_;
  double r_ = 0;
  double targetR_;
  double innerSize_ = 0;
  double oR_ = 0;  // its place around the middle of the disc
  double targetOR_;
  double oTheta_;
  double targetOTheta_;
  int activeDiv_;
  std::vector<double> divMargin_;
};

}  // namespace talven
