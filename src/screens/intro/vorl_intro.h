#pragma once

#include <vector>

#include "screens/intro/intro.h"

namespace talven {

// The vorlane intro: orbs swirl through the middle of the screen, while the protagonist shrinks
// into the distance and rushes back.
class objVorlIntro final : public Intro {
 public:
  explicit objVorlIntro(Game& game);

 private:
  struct Orb {
    double theta = 0;
    double r = 0;  // negative once it has passed the centre
    double sizeMax = 0;
  };

  void onTap(Game& game) override;
  void moveFigure(Game& game) override;
  void moveScenery(Game& game) override;
  void drawScene(const Game& game, Canvas& canvas) const override;

  bool isReturning(const Game& game) const;
  void vorlAnimateWinOrbs(Game& game);
  void vorlDrawWinOrbs(const Game& game, Canvas& canvas, Color color) const;
  // Keeps the point `height` above the figure's feet in one place.
  void drawFigure(const Game& game, Canvas& canvas, double height) const;

  std::vector<Orb> orbs_;
  double spriteIndex_ = 0;
  double pscale_ = 0;
  bool isFlipped_ = false;  // from the start of the slow motion on
};

}  // namespace talven
