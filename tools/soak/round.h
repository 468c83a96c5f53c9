#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "soak/monkey.h"
#include "soak/watch.h"

namespace talven {

// One sitting of a monkey at the game. Its number decides everything, so a round that fails can be
// played again alone.
class Round {
 public:
  explicit Round(std::uint64_t number);

  // This many rounds in a row start in every room, level and run.
  static int startCount();

  std::string describe() const;
  // Returns what broke, if anything did. A step that hangs ends the process by SIGALRM.
  std::optional<std::string> play(int steps, Sights& sights) const;

 private:
  enum class Saves { fresh, halfway, finished };

  void prepare(Session& session, Random& random) const;
  void playOneStep(Session& session, Watch& watch, Random& random) const;

  std::uint64_t number_;
  std::optional<StartingPoint> start_;
  HeadlessOptions options_;
  ControlSchemeKind scheme_;
  Saves saves_;
  Temperament temperament_;
  bool speedRun_;
  bool failingDisk_;
  bool heard_;  // the sound is really decoded and mixed
};

// Forgets what the headless platform has noted, which would otherwise pile up.
void clearNotes(Headless& headless);

}  // namespace talven
