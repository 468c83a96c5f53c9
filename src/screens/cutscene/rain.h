#pragma once

#include <array>
#include <deque>

#include "platform/vec2.h"
#include "screens/cutscene/door.h"
#include "screens/cutscene/set.h"

namespace talven {

// The orbs that stream through both worlds of a cutscene for as long as its song lasts.
class Rain {
 public:
  Rain(const ScreenModel& screen, CoreKind scene);

  void spawn(Game& game);
  void fall(Game& game, const CutsceneSet& set, const Door& door);
  void draw(const Game& game, Canvas& canvas, const CutsceneSet& set) const;

  std::size_t size() const { return orbs_.size(); }

 private:
  // One orb shows once in each world.
  struct Orb {
    double orbDist = 0;  // still to travel
    double orbX = 0;     // across its path
    double orbSize = 0;
    bool orbActive = true;  // it has not splashed yet
  };

  double nextDist(const Game& game, CoreKind scene, double dist) const;
  std::array<Vec2, 2> places(const ScreenModel& screen, const CutsceneSet& set,
                             const Orb& orb) const;

  double orbDistMax_;
  std::deque<Orb> orbs_;
};

}  // namespace talven
