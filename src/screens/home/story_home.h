#pragma once

#include "screens/home/home.h"

namespace talven {

// The story's home: begin (or a speed run), level select, options, credits, and the way to the
// vorlane mode, amid rings that drift outward.
class objHome final : public Home {
 public:
  explicit objHome(Game& game);

 private:
  static constexpr double lvlHeadTop = -150;

  bool openSector(Game& game, const Sector& sector, int index) override;
  void onEscape(Game& game) override;
  RoomId resetProgress(Game& game) override;
  void stepScenery(const Game& game) override;
  void drawBackground(const Game& game, Canvas& canvas) const override;
  void drawSectorIcon(const Game& game, Canvas& canvas, const Sector& sector, int index,
                      const IconPlace& place) const override;
  void drawHeader(const Game& game, Canvas& canvas) const override;

  static void drawBegin(const Game& game, Canvas& canvas, IconPlace place);

  double frame_ = 0;  // the rings' clock
  double frameSpeed_ = 0;
  double lvlHeadOffset_ = lvlHeadTop;
};

}  // namespace talven
