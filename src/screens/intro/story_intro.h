#pragma once

#include <vector>

#include "screens/intro/intro.h"

namespace talven {

// The story's intro: the protagonist falls through rising circles, which for one slow moment show
// as red spikes.
class objIntro final : public Intro {
 public:
  explicit objIntro(Game& game);

 private:
  struct Circle {
    Vec2 pos;
    double r = 0;
    int number = 0;
  };

  void onTap(Game&) override {}
  void moveFigure(Game& game) override;
  void moveScenery(Game& game) override;
  void drawScene(const Game& game, Canvas& canvas) const override;

  void addCircles(Game& game);
  void drawCircles(const Game& game, Canvas& canvas) const;

  double py_;      // the figure's feet
  double sceneY_;  // the prompt's middle
  double imageIndex_ = 0;
  std::vector<Circle> circles_;
  int circlesAdded_ = 0;
  double circleTimer_ = 0;
};

}  // namespace talven
