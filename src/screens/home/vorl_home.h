#pragma once

#include "screens/home/home.h"

namespace talven {

// The vorlane home: a sector for each core, colours, options, credits, and the way to the story,
// amid turning rays.
class objVorlHome final : public Home {
 public:
  explicit objVorlHome(Game& game);

 private:
  bool openSector(Game& game, const Sector& sector, int index) override;
  bool hasDigSound(const Sector& sector) const override { return sector.menu != Menu::play; }
  void onEscape(Game&) override { leaveFor(std::nullopt); }
  void onPageTurned(Game& game) override;
  RoomId resetProgress(Game& game) override;
  void drawBackground(const Game& game, Canvas& canvas) const override;
  void drawSectorIcon(const Game& game, Canvas& canvas, const Sector& sector, int index,
                      const IconPlace& place) const override;

  static void drawCore(const Game& game, Canvas& canvas, int core, const IconPlace& place);
  static void drawSwatch(const Game& game, Canvas& canvas, const IconPlace& place);
};

}  // namespace talven
