#pragma once

#include <array>
#include <vector>

#include "play/planet.h"

namespace talven {

// The pairs of red drops that a crying boss sheds. They fly straight out from its face and kill.
class Tears {
 public:
  struct Kind {
    double tearDist;      // from the middle of the face to each eye
    double tearInterval;  // ticks
    double killRadius;
  };
  explicit Tears(Kind kind) : kind_(kind) {}

  // Adds a pair if it is time for one, `cryTimer` ticks into a cry.
  void shed(const objPlanet& boss, double cryTimer, double cryLength);
  void fly(const Game& game);
  bool touch(Vec2 point) const;
  // Drops the pairs that are `reach` from `centre`.
  void retire(Vec2 centre, double reach);
  // Drops the pairs that have reached a planet's rim, with a splash.
  void splashOn(Game& game, const objPlanet& planet);
  void clear() { tears_.clear(); }

  std::size_t size() const { return tears_.size(); }
  bool empty() const { return tears_.empty(); }

  // Drops start at `radius` and shrink to nothing over `range`.
  void draw(const Game& game, Canvas& canvas, double radius, double range, double alpha) const;

 private:
  struct Tear {
    std::array<Vec2, 2> origins;
    Vec2 heading;
    double tearR;

    Vec2 end(int eye) const { return origins[eye] + heading * tearR; }
    bool isPast(Vec2 centre, double reach) const;
  };

  Kind kind_;
  std::vector<Tear> tears_;
};

// The hit of a tear, which also cuts the boss's scream short.
void killByTear(Game& game, Level& level);
// Tears fade over the death delay.
double tearAlpha(const Level& level);

}  // namespace talven
