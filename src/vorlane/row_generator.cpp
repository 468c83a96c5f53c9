/*
 * Draws the plan of one row: where its gap starts, how that moves, and which spikes stand, walk,
 * fly or chase on it. vorlGenerateRow builds a RowDraw, whose constructor draws an empty row and
 * sets a difficulty level; the method for the core's family then adds spikes and returns the row.
 * The choices draw on the caller's generator in a fixed order, so an added, dropped or moved draw
 * changes the rows that a seed gives.
 */
#include "vorlane/row_generator.h"

#include <algorithm>

#include "vorlane/vorl_cores.h"

namespace talven {
namespace {

constexpr int plusHeadStart = 5;  // in steps of difficulty

RowSpike bat(double theta, int dir) {
  return {
      .spikeTheta = theta, .kind = {.spikeFlying = true}, .spikeDir = dir, .movingSpikes = true};
}

// One row in the making.
class RowDraw {
 public:
  // Row 1 gives (1 + 6) / 4 = 1, rows 2 to 5 give 2 and rows 6 to 9 give 3. A plus core adds 5, so
  // its first row is at level 6 and never meets the cases below that.
  RowDraw(Random& random, CoreKind core, int i)
      : random_(random),
        i_(i),
        diffLvl_((i + 6) / 4 + (vorlCheckLvlPlus(core) ? plusHeadStart : 0)),
        row_(vorlEmptyRow(random)) {}

  Row classic() {
    if (diffLvl_ == 1) {
      row_.movingDig = true;
    } else if (diffLvl_ < 8) {
      addClassicSpikes();
    } else {
      addClassicMedley();
    }
    if (diffLvl_ >= 4 && diffLvl_ != 6 && diffLvl_ != 8) addClassicBats();
    return row_;
  }

  Row duets() {
    if (diffLvl_ == 1) {
      row_.movingDig = true;
    } else if (diffLvl_ < 5) {
      addDuetsPairs();
    } else if (diffLvl_ == 5) {
      addDuetsOddSpikes();
    } else {
      addDuetsSkewedGaps();
    }
    if (diffLvl_ <= 3 || diffLvl_ >= 7) addDuetsBats();
    return row_;
  }

  Row partner() {
    row_.childT = row_.invertStart + pi;
    addChasers();
    if (diffLvl_ == 2 || diffLvl_ == 4 || diffLvl_ >= 7) addPartnerBats();
    return row_;
  }

 private:
  bool oneIn(int n) { return random_.whole(n - 1) == 0; }
  RowSpike& add(const RowSpike& spike) { return row_.spikes.emplace_back(spike); }

  // Spike `j` of `n` spread evenly, the first `lead` of a spacing past the gap.
  double aroundRim(int j, int n, double lead = 0.5) const {
    // With n = 4 the spikes stand at 1/8, 3/8, 5/8 and 7/8 of a turn past invertStart. A `lead` of
    // 0.25 puts a lone spike a quarter turn on.
    return row_.invertStart + (j + lead) / n * twoPi;
  }
  // Spike `j` of `n` laid in opposite pairs, so that both characters meet the same.
  double inPairs(int j, int n) const {
    // For n = 2 the place is 0 for both, at -90 and 90 degrees from invertStart. For n = 4 the
    // places are 1 and 3, giving -45 and 135, then 45 and 225. With n = 3 the third spike, at 30
    // degrees, has no partner.
    const int place = j - j % 2 + (n == 4 ? 1 : 0);
    return row_.invertStart + pi * place / n - pi / 2 + j % 2 * pi;
  }
  // For the next of `count` bats that share the rim evenly.
  double nextBatTheta(int count) const {
    // The index counts the spikes already there, so it must be taken before the bat is added.
    // After two spikes, four bats get 2, 3, 4 and 5 quarter turns, which still fill the rim
    // evenly.
    return twoPi * static_cast<double>(row_.spikes.size()) / count;
  }

  void addClassicSpikes() {
    // The lower bound of 2 also keeps n - 1 below from being zero.
    const int n = std::clamp(random_.whole(i_ / 2), 2, 4);
    const bool onOneHalf = random_.coin();
    row_.movingDig = diffLvl_ == 3 || diffLvl_ == 5;
    for (int j = 0; j < n; ++j) {
      RowSpike& spike = add({.spikeTheta = aroundRim(j, n),
                             .spikeDir = diffLvl_ == 5 ? -row_.invertDir : row_.invertDir,
                             .movingSpikes = diffLvl_ >= 3});
      // For n = 3 the angles are 1.25, 1.75 and 2.25 pi past invertStart.
      if (onOneHalf) spike.spikeTheta = row_.invertStart + pi + (j + 0.5) / (n - 1) * pi;
      if (diffLvl_ == 6) spike.spikeDir = j % 2 == 0 ? -1 : 1;
    }
  }

  // Plain spikes that each go their own way, among doubles that keep together.
  void addClassicMedley() {
    // At level 8 a draw of 0 or 1 is raised to 2, and 5 to 8 all give 5.
    const int n = std::clamp(random_.whole(diffLvl_), 2, 5);
    const bool walking = !oneIn(4);
    const int doublesDir = random_.sign();
    row_.movingDig = random_.coin();
    for (int j = 0; j < n; ++j) {
      const bool isDouble = random_.coin();
      add({.spikeTheta = aroundRim(j, n),
           .kind = {.spikeDouble = isDouble},
           .spikeDir = isDouble ? doublesDir : random_.sign(),
           .movingSpikes = walking});
    }
  }

  void addClassicBats() {
    int count = random_.whole(1, 3);
    double spacing = twoPi / count;
    if (random_.coin()) {
      // Three bats 120 degrees apart become two that are 60 apart; one or two become a single bat
      // at angle 0.
      count = (count + 1) / 2;
      spacing /= 2;
    }
    for (int k = 0; k < count; ++k) add(bat(spacing * k, i_ % 2 == 1 ? 1 : -1));
  }

  void addDuetsPairs() {
    // The quotient i_ / 4 first reaches 2 at row 8, so earlier rows have one pair.
    const int n = 2 * std::clamp(random_.whole(i_ / 4), 1, 2);
    const int dir = diffLvl_ == 2 ? 1 : diffLvl_ == 3 ? row_.invertDir : -row_.invertDir;
    row_.movingDig = diffLvl_ >= 3;
    bool isDouble = false;
    for (int j = 0; j < n; ++j) {
      // Drawn at the first of a pair and kept for its opposite.
      if (j % 2 == 0) isDouble = oneIn(3);
      add({.spikeTheta = inPairs(j, n),
           .kind = {.spikeDouble = isDouble},
           .spikeDir = dir,
           .movingSpikes = row_.movingDig});
    }
  }

  // An odd number, so that the two characters meet them at different times.
  void addDuetsOddSpikes() {
    const int n = random_.coin() ? 3 : 1;
    const int dir = random_.sign();
    row_.movingDig = random_.coin();
    for (int j = 0; j < n; ++j) {
      add({.spikeTheta = aroundRim(j, n, 0.25),
           .kind = {.spikeDouble = oneIn(3)},
           .spikeDir = dir,
           .movingSpikes = row_.movingDig});
    }
  }

  // The gaps need no longer face each other, and the spikes walk against them.
  void addDuetsSkewedGaps() {
    if (random_.coin()) row_.invertDist = random_.whole(4, 12) * pi / 12 * row_.invertDir;
    row_.movingDig = true;
    row_.invertDistMoving = (diffLvl_ == 8 || diffLvl_ == 9) && oneIn(11);
    const int n = random_.whole(2, 4);
    for (int j = 0; j < n; ++j) {
      add({.spikeTheta = inPairs(j, n), .spikeDir = -row_.invertDir, .movingSpikes = true});
    }
  }

  void addDuetsBats() {
    const int count = 2 * random_.whole(2);
    // Read before any bat is added, so back() is the last walking spike; a level 1 row has none.
    const int dir = row_.spikes.empty() ? 1 : -row_.spikes.back().spikeDir;
    for (int k = 0; k < count; ++k) add(bat(nextBatTheta(count), dir));
  }

  void addChasers() {
    const int n = i_ == 1 ? 1 : random_.whole(1, 4);
    for (int j = 0; j < n; ++j) {
      RowSpike& spike = add({.spikeTheta = aroundRim(j, n), .spikeDir = -row_.invertDir});
      if (j == 1 && diffLvl_ >= 7 && random_.coin()) {
        spike.movingSpikes = random_.coin();
      } else {
        spike.kind = {.spikeFlying = diffLvl_ == 3,
                      .spikeDouble = diffLvl_ == 5 || (diffLvl_ == 6 && j % 2 == 1),
                      .spikeChaser = true};
      }
    }
  }

  void addPartnerBats() {
    const int count = random_.whole(4);
    const bool chasing = diffLvl_ == 4 || (diffLvl_ != 2 && random_.coin());
    const int dir = random_.sign();
    for (int k = 0; k < count; ++k) {
      RowSpike& spike = add(bat(nextBatTheta(count), dir));
      spike.kind.spikeChaser = chasing;
      spike.movingSpikes = !chasing;
    }
  }

  Random& random_;
  int i_;
  int diffLvl_;
  Row row_;
};

}  // namespace

Row vorlEmptyRow(Random& random) {
  return {.invertStart = random.real(twoPi), .invertDir = random.sign(), .colorPoints = {}};
}

Row vorlGenerateRow(Random& random, CoreKind core, int i) {
  RowDraw draw(random, core, i);
  if (vorlCheckLvlClassic(core)) return draw.classic();
  return vorlCheckLvlDuets(core) ? draw.duets() : draw.partner();
}

}  // namespace talven
