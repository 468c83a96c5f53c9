#pragma once

namespace talven {

// Decides how many steps each turn of the loop runs, so that the game keeps to the clock on any
// display.
class StepPacer {
 public:
  // After a longer stall the game resumes instead of racing to catch up.
  static constexpr int maxSteps = 4;

  // The steps that have fallen due in the `seconds` since the last call.
  int advance(double seconds);
  double secondsToNextStep() const;

 private:
  double owed_ = 1;  // steps; the first is due at once
};

}  // namespace talven
