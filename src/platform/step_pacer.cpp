#include "platform/step_pacer.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace talven {
namespace {

// A display near 60 Hz, or near a multiple or a fraction of it, counts as exactly that. Otherwise
// a frame would now and then show two steps or none.
double snapped(double steps) {
  if (steps <= 0) return 0;
  const double exact = steps > 0.75 ? std::round(steps) : 1 / std::round(1 / steps);
  return std::abs(steps - exact) <= exact / 100 ? exact : steps;
}

}  // namespace

int StepPacer::advance(double seconds) {
  constexpr double roundingError = 1e-9;
  owed_ = std::min<double>(owed_ + snapped(seconds * stepsPerSecond), maxSteps);
  const int steps = static_cast<int>(owed_ + roundingError);
  owed_ -= steps;
  return steps;
}

double StepPacer::secondsToNextStep() const { return (1 - owed_) / stepsPerSecond; }

}  // namespace talven
