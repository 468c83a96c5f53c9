#pragma once

#include <optional>
#include <vector>

#include "play/dig_gaps.h"
#include "play/spike.h"
#include "vorlane/web.h"

namespace talven {

inline constexpr Gait vorlGait{.moveAccel = 60, .moveSpeedMax = 120, .jumpSpeedMax = 16};

// The radius at which a planet has just room for its child to be jumped at.
inline constexpr double vorlInvertMin = vorlGait.jumpHeightMax() + characterSize * 1.5;
inline constexpr double vorlChildR = characterSize / 2;

// A spike keeps its slot for the whole run: the one that ends the run is only put out.
struct VorlSpike : Spike {
  using Spike::Spike;

  bool spikeActive = true;  // drawn, and able to strike
};

// Where a planet lies in the chain, as seen from the characters.
struct ChainPlace {
  int rowsOut = 0;       // 0 on their row, -1 for the row ahead
  bool stoodOn = false;  // not so for their planet's twin
};

// One planet of a run, with its gaps and spikes. The chain gives it its size and position.
struct objVorlPlanet {
  // The start planet, whose gaps never turn.
  objVorlPlanet(Vec2 centre, int numDuet);
  // `thetaSpeed` is that of its gaps and walking spikes.
  objVorlPlanet(int row, const Row& plan, double thetaSpeed, int numDuet);

  int row = 0;
  Row plan;  // what it was made from
  int numGaps;
  Vec2 pos;
  double r = 0;
  double scale = 0;  // r / 300, as the step began

  double t = 0;  // its angle around its parent
  double tSpeed = 0;
  double orbitRadius = 0;
  bool merging = false;          // it runs to its parent's centre, to meet its twin there
  std::optional<double> childT;  // where the next planet is to start

  DigGaps gaps;
  std::array<double, 2> invertLineSize{1, 1};  // the length of each gap's bars, 0 to 1

  std::vector<VorlSpike> spikes;
  double spikeSpeed = 0;
  double spikeDoubleDelay = 0;  // ticks after a landing until the double spikes begin to flip

  // Each grows from 0 to 1.
  double obAlpha = 0;    // the spikes' warning colour
  double scoreSize = 0;  // the row number at the centre
  double webLength = 0;

  bool isFlipped() const { return row % 2 == 1; }
  // The width of its outline.
  double margin() const { return 12 * std::min(scale, 1.0); }
  GapSet vorlCheckCanDig(const Walker& player, int c) const;

  void updateGaps(Game& game, const Walker& player, ChainPlace place);
  void updateOrnaments(const Game& game, ChainPlace place, bool tutorial);
  // `standingR` is the radius of the characters' planet.
  void updateSpikes(const Game& game, const Walker& player, ChainPlace place, double standingR);
  void turn(const Game& game);
};

// What all planets of a run are drawn with.
struct PlanetLook {
  const WebDecoration& web;
  int playerRow;
  bool shiftingColors;
  bool tutorial;
};

// `childR` is the radius of the next planet inside, at which a web starts.
void drawPlanet(const Game& game, Canvas& canvas, const objVorlPlanet& planet, double childR,
                const PlanetLook& look);

SpritePair vorlSpikeSprites(SpikeKind kind);

}  // namespace talven
