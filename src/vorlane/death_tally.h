#pragma once

#include "vorlane/death_buttons.h"

namespace talven {

// The figures of the death screen: the score arrives between the best and the previous one, moves
// aside, and is counted point by point into the circles, whose ring fills toward the next colours.
class DeathTally {
 public:
  enum class Phase { hidden, score, split, counting, done };

  DeathTally(const Game& game, int lvlScore);

  // One step. Points are counted only `onTick`, which is every second step.
  void vorlPollDeathScreen(Game& game, DeathButtons& buttons, bool onTick);
  void draw(const Game& game, Canvas& canvas) const;

  Phase phase() const { return phase_; }
  // The lowest that the figures reach, once in place.
  double figuresFoot(const Game& game) const;

 private:
  struct Layout {
    double dScoreScale;
    double dScoreX;
    double dPrevScoreY;
    double dBestScoreY;
    double dCirclesX;
    double dScoreSubtractY;  // of the points still to count

    bool operator==(const Layout&) const = default;
  };

  Layout targetLayout(const Game& game) const;
  bool slide(const Game& game);
  bool ringIsShown(const Game& game) const;
  bool levelUpIsDue(const Game& game) const;
  bool fillRing(const Game& game);
  void count(Game& game, DeathButtons& buttons, bool ringIsFull);
  void levelUp(Game& game, DeathButtons& buttons);
  void advance(Game& game, DeathButtons& buttons);
  void showVerdict(Game& game, DeathButtons& buttons);

  double totalWidth(const Game& game) const;
  double circlesRadius(const Game& game) const;
  void drawCircles(const Game& game, Canvas& canvas) const;
  void drawComparison(const Game& game, Canvas& canvas) const;

  Phase phase_ = Phase::hidden;
  double dAnimTimer_ = 0;  // ticks for which the score has stood still
  Layout layout_;

  int lvlScore_;
  int dPrevScore_;
  int dBestScore_;
  bool showBetterSign_ = false;

  int dScore_;  // points still to count
  int dCircles_;
  int dColorLvl_;
  double dColorLvlPct_ = 0;
};

}  // namespace talven
