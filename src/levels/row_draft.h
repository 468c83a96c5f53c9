#pragma once

#include "levels/angles.h"
#include "levels/pattern.h"
#include "play/row_table.h"

// The words in which levels are written. A level is a rule: a function that is handed each of its
// rows in turn, holding the defaults, and places the gaps and adds layers of spikes.

namespace talven::levels {

inline constexpr SpikeKind plain{};
inline constexpr SpikeKind bat{.spikeFlying = true};
inline constexpr SpikeKind jumper{.spikeJumping = true};
inline constexpr SpikeKind doubleSpike{.spikeDouble = true};
inline constexpr SpikeKind tall{.spikeTall = true};
inline constexpr SpikeKind chaser{.spikeChaser = true};
inline constexpr SpikeKind batChaser{.spikeFlying = true, .spikeChaser = true};
inline constexpr SpikeKind doubleChaser{.spikeDouble = true, .spikeChaser = true};

// Ticks between a double spike's flips; a timer below it brings the first flip forward.
inline constexpr double flipPeriod = RowSpike{}.spikeDoubleLength;

constexpr bool isOdd(int n) { return n % 2 != 0; }
constexpr int paritySign(int n) { return isOdd(n) ? 1 : -1; }
constexpr SpikeKind tallIf(bool condition) { return condition ? tall : plain; }

// One spike for each angle.
struct SpikeLayer {
  Angles at;
  Pattern<SpikeKind> kind = plain;
  Pattern<int> dir = 1;  // which way it faces, walks or chases
  bool moving = false;
  Pattern<double> timer = flipPeriod;
  Pattern<int> owner = 0;  // 0 both characters, 1 the first, 2 the second
  Pattern<int> shade = 0;  // 0 neutral
};

// One colour point for each angle.
struct PointLayer {
  Angles at;
  Pattern<int> shade = {1, 2};
  Pattern<int> travel = 0;  // the direction in which it moves; 0 stands still
  Pattern<bool> twoSided = false;
};

// A row being written, together with its place in the level.
class RowDraft : public Row {
 public:
  RowDraft(const RowTable& table, int row);

  const int i;         // the row's number
  const int orbitDir;  // which way the planets orbit; 0 where they stand still
  const int shadeA;    // the shade that gap 0 has by default
  const int shadeB;    // the other shade

  // Measures of progress, by which a rule picks the row's difficulty. They pass over checkpoints.
  int calcLvlBigMod() const;  // 1, 2, 3, ... through the whole level
  int calcLvlMod() const;     // starts again, from 0, halfway through
  int calcLvlMod3() const;    // starts again, from 1, after each checkpoint
  int third() const;          // 1, 2 or 3: which stretch between the checkpoints
  bool inFirstHalf() const { return 2 * i < WINSCORE_; }

  // Centres gap 0 on `angle`, and hands it back to measure spikes from.
  double placeGap(double angle) { return invertStart = angle; }
  // The same, with gap 1 `distance` further on.
  double placeGaps(double angle, double distance);
  void turnGaps(int dir);
  void moveSecondGap(GapMotion motion);
  // Both gaps ask for gap 0's shade.
  void matchGapShades() { digShade[1] = digShade[0]; }

  void add(const SpikeLayer& layer);
  // Adds one spike and leaves its angle to the spawner.
  void addAnywhere(const SpikeLayer& layer);
  // A ring that begins at `from`, turned on by one place for each spike that the row already has.
  Angles ringBySlot(int count, double from = 0) const;
  // The next planet starts by the spike that was added last.
  void targetLastSpike() { childTargetSpike = spikeCount() - 1; }

  // Replaces the two default colour points.
  void setPoints(const PointLayer& layer);
  void addPoints(const PointLayer& layer);

 private:
  int spikeCount() const { return static_cast<int>(spikes.size()); }

  int WINSCORE_;
};

using LevelRule = void (*)(RowDraft&);

// Lets `rule` write one row, be it a checkpoint or not.
void buildRow(RowTable& table, int row, LevelRule rule);
// Lets the level's rule write every row between the start and the goal but the checkpoints.
// `rules` begins with level 1; a level that has no rule there keeps the defaults.
void buildRows(RowTable& table, int level, std::initializer_list<LevelRule> rules);

}  // namespace talven::levels
