#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/vec2.h"

// The description of a level, planet by planet, before any planet exists. Angles are radians,
// stored as the level computes them; speeds are per tick.

namespace talven {

inline constexpr double INVERTARC = pi / 3;  // width of an open dig gap

// How gap 1 moves against gap 0.
enum class GapMotion { INVERTSIN, INVERTCHAIN, INVERTHALFSIN, INVERTHALFSIN2 };
using enum GapMotion;

// What a spike is; with no flag it is a plain one. A chaser may also be a bat or a double.
struct SpikeKind {
  bool spikeFlying = false;
  bool spikeJumping = false;
  bool spikeDouble = false;
  bool spikeTall = false;
  bool spikeChaser = false;

  bool operator==(const SpikeKind&) const = default;
};

struct RowSpike {
  std::optional<double> spikeTheta;  // none: the spawner places it
  SpikeKind kind;
  int spikeDir = 1;
  bool movingSpikes = false;
  double spikeTimer = 70;         // start of the flip or jump timer, in ticks
  double spikeDoubleLength = 70;  // flip period of a double spike, in ticks
  int spikeHidden = 0;            // owner: 0 both characters, 1 the first, 2 the second
  int spikeShade = 0;             // 0 hurts every shade
};

struct ColorPoint {
  double colorTheta = 0;
  int colorShade = 1;
  bool colorMoving = false;
  int colorDir = 1;
  bool colorDouble = false;  // paints on both sides of the rim
};

struct Row {
  static constexpr double invertMoveSpeed = pi / 32;
  static constexpr double digSpeed = pi / 128;
  static constexpr double colorSpeed = pi / 128;
  static constexpr double spikeSpeed = pi / 128;

  double invertStart = pi / 2;  // centre of gap 0
  double invertDist = pi;       // from gap 0 to gap 1
  int invertDir = 1;
  bool invertToggle = false;  // gap 1 stays shut until gap 0 has been dug
  bool invertDistMoving = false;
  GapMotion invertDistMoveType = INVERTSIN;
  bool movingDig = false;
  std::array<int, 2> digShade{1, 2};

  std::optional<double> childT;         // where the next planet starts its orbit,
  std::optional<int> childTargetSpike;  // or the spike that it starts by

  bool mirrorSpikes = false;
  std::vector<RowSpike> spikes;
  std::vector<ColorPoint> colorPoints{{.colorTheta = 0, .colorShade = 1},
                                      {.colorTheta = pi, .colorShade = 2}};
};

struct RowTable {
  int WINSCORE = 0;       // the goal planet's row
  double tSpeed = 0;      // orbit speed of every planet
  int totalSpikes = 0;    // on rows 1 to WINSCORE - 1
  std::vector<Row> rows;  // 0 to WINSCORE; row 0 always holds the defaults
};

// The checkpoint rows of a level whose goal row is `WINSCORE`: its thirds, rounded.
constexpr int calcCheckpoint1(int WINSCORE) { return (WINSCORE + 1) / 3; }
constexpr int calcCheckpoint2(int WINSCORE) { return (2 * WINSCORE + 1) / 3; }
constexpr bool checkIsCheckpoint(int WINSCORE, int row) {
  return row == 0 || row == calcCheckpoint1(WINSCORE) || row == calcCheckpoint2(WINSCORE);
}

}  // namespace talven
