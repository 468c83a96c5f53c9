#pragma once

#include <array>
#include <string>

namespace talven {

class Canvas;
struct Game;

// What the level-won screen says about the level: its title drops in, the time and the deaths count
// up, and a level won without a death earns a badge.
class WinStats {
 public:
  explicit WinStats(const Game& game);

  void step(Game& game);
  void draw(const Game& game, Canvas& canvas) const;

 private:
  static constexpr int statRowLength = 2;
  static constexpr int timeRow = 0;
  static constexpr int deathsRow = 1;

  bool timeArrived(const Game& game) const;
  void slideRows(const Game& game);
  void countTime(Game& game);
  void countDeaths(Game& game);
  void awardBadge(Game& game);

  void drawTime(const Game& game, Canvas& canvas) const;
  void drawSkulls(const Game& game, Canvas& canvas) const;

  // Fixed at the start, since a restart changes the level while the screen still shows.
  std::string title_;
  std::string remark_;
  bool newBest_;
  bool hasRows_;

  double titleDist_;  // still to slide, like `statRowDist_`
  std::array<double, statRowLength> statRowDist_;
  int statRow_ = 0;  // rows that have slid in
  std::array<double, statRowLength> statCounter_{};
  double checkDelay_ = 15;  // ticks from the end of the time count to the badge
  bool checkVisible_ = false;
};

}  // namespace talven
