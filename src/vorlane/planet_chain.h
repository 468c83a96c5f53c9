#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "foundation/cores.h"
#include "vorlane/vorl_planet.h"

namespace talven {

// The planets of a run, one inside the other, all growing. Each landing makes a new row, and a ring
// that has grown out of sight is forgotten, so the chain is as short at row 2,000 as at row 20.
class PlanetChain {
 public:
  // With `tutorial` the first rows are empty, and the run starts later.
  PlanetChain(Game& game, bool tutorial);

  // The planet that the characters stand on.
  objVorlPlanet& planet() { return landed_.back(); }
  const objVorlPlanet& planet() const { return landed_.back(); }
  // Those of the next row: one, or two for a duet.
  std::span<const objVorlPlanet> children() const { return children_; }
  // What character `c` circles: after a landing the second rides the twin until the two have met.
  Vec2 centreFor(int c) const { return c == 1 && twin_ ? twin_->pos : planet().pos; }
  std::size_t size() const { return landed_.size() + twin_.has_value() + children_.size(); }
  // One planet of each row, from the outermost ring that is kept to the next row.
  std::vector<std::reference_wrapper<const objVorlPlanet>> rowPlanets() const;

  int numDuet() const { return planet().numGaps; }
  // Until then the planets wait, and do not grow.
  bool gameStarted() const;
  bool tutOn() const { return tutorial_ && !gameStarted(); }
  // How hard the characters' planet presses against the screen's edge: 0 not yet, 1 at the edge.
  double strain(const Game& game) const;

  // Makes one of the children the characters' planet, and the next row inside it.
  void descend(std::size_t child);

  // Carries a standing `player` outward with the rim.
  void step(Game& game, Walker& player);
  void draw(const Game& game, Canvas& canvas, const WebDecoration& web, bool shiftingColors) const;

 private:
  void vorlNextRow();
  double fullness(const Game& game) const;

  void stepLanded(Game& game, Walker& player, std::size_t index);
  void stepTwin(Game& game, Walker& player);
  void stepChild(Game& game, Walker& player, objVorlPlanet& child);
  void beginStep(Game& game, const Walker& player, objVorlPlanet& planet, ChainPlace place);
  void settle(const Game& game, objVorlPlanet& planet, std::size_t index) const;
  double growth(const Game& game) const;
  void endStep(Game& game, const Walker& player, objVorlPlanet& planet, ChainPlace place);

  CoreKind core_;
  bool tutorial_;
  Random rowRandom_;                   // so that a seed gives the same rows however they are played
  std::vector<objVorlPlanet> landed_;  // from the outermost ring to the characters' planet
  std::optional<objVorlPlanet> twin_;
  std::vector<objVorlPlanet> children_;
};

}  // namespace talven
