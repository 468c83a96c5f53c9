#pragma once

#include <vector>

#include "platform/pool.h"
#include "play/dig_gaps.h"
#include "play/spike.h"

namespace talven {

struct Level;
struct objPlanet;
using PlanetHandle = Handle<objPlanet>;

// One planet of a level's chain. It starts as the child that orbits inside the characters' planet,
// becomes their planet when they land on it, and grows into an outer ring when they move on.
struct objPlanet {
  static constexpr double fullScaleR = 300;
  static constexpr int numRings = 24;  // of the goal planet
  static constexpr double ringTimeLength = 5;

  PlanetHandle self;
  PlanetHandle parent;
  PlanetHandle child;
  PlanetHandle sibling;  // its twin across the orbit when there are two characters, else itself
  int row = 0;
  int depth = 0;           // among the planets, the greatest is drawn first
  bool isFlipped = false;  // dark, in a light outline
  bool isBoss = false;     // ground to stand on, which its fight steps and draws
  bool merging = false;    // closing in on its twin after a landing

  Vec2 pos;
  double r = 0;
  double scale = 0;
  double margin = 0;  // width of the outline
  double t = 0;       // orbit angle
  double orbitRadius = 0;

  DigGaps gaps;
  std::vector<ColorPoint> colorPoints;
  double followTheta = 0;  // the middle of the first character's half, on two-coloured planets

  std::vector<Spike> spikes;
  double spikeSpeed = 0.025;
  double spikeDoubleDelay = 0;  // ticks for which double spikes still keep quiet
  bool mirrorSpikes = false;
  double obAlpha = 0;  // how much of their warning colour the spikes show
  double obAlphaTall = 0;

  double ringSize = 0;
  double ringTime = 0;
  bool ringSwitched = false;

  void step(Game& game, Level& level);
  void draw(const Game& game, const Level& level, Canvas& canvas) const;

  // The radius law of an ordinary level. It may destroy the planet.
  void sizeByRole(Game& game, Level& level);
  // Whether its child has grown over the whole view.
  bool isCovered(const Level& level) const;
  // Makes double spikes wait before their first flip.
  void delayDoubleSpikes(const Game& game);
  // Splashes paint at a colour point, on one side of the rim.
  void emitPaint(Game& game, const ColorPoint& point, bool outside) const;
};

// One step of an orbit's radius toward a target: most of the way, or all when that is near.
double approachOrbit(const Game& game, double orbitRadius, double target);

}  // namespace talven
