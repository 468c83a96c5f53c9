#pragma once

#include <limits>

#include "play/planet.h"

// A boss fight, as the play field sees it: what a fight may decide in a level's place.

namespace talven {

// The small rules that a fight may bend. The defaults are those of an ordinary level.
struct FightRules {
  bool concentric = false;    // no planet orbits
  bool halvesFollow = true;   // two-coloured planets turn after the characters
  bool digsBothGaps = false;  // a dig shuts both gaps where they overlap
  bool landingBurstSwapped = false;
  bool mirroredOnBoss = false;  // on a boss, each character has an image opposite itself
  bool freezesWhenWon = true;   // the characters stand still while the boss dies
  bool spikesFade = true;       // spikes lose their colour away from the characters
  bool chasersGoHome = true;
  double spikeScaleMax = std::numeric_limits<double>::infinity();   // as drawn
  double planetScaleMax = std::numeric_limits<double>::infinity();  // of everything on a rim
};

class Fight {
 public:
  virtual ~Fight() = default;

  // Makes the planets inside the start planet, and the boss.
  virtual FightRules setUp(Game& game, Level& level) = 0;
  // After the planets' step, also while paused.
  virtual void step(Game& game, Level& level) = 0;
  // Between the planets and the characters.
  virtual void draw(const Game& game, const Level& level, Canvas& canvas) const = 0;
  virtual void drawOverCharacters(const Game&, const Level&, Canvas&) const {}

  // In place of a planet's radius law.
  virtual void sizePlanet(Game& game, Level& level, objPlanet& planet) = 0;
  // Whether the characters' planet shows no gap at all.
  virtual bool sealsGaps(const Level&) const { return false; }

  virtual bool ignoresKeys() const { return false; }
  // Each step of a jump, after the landing test.
  virtual void onFlight(Game&, Level&) {}
  // In place of making the next row; the characters are on their new planet.
  virtual void onLanding(Game&, Level&) {}
  // Whether a dig on the characters' planet is a strike.
  virtual bool digStrikes(const Level& level) const;
  // Once for each character that digs.
  virtual void hitBoss(Game& game, Level& level) = 0;

  // A death, from the fatal hit over the start of the return to the respawn.
  virtual void onFatalHit(Game& game, Level& level) = 0;
  virtual void onReturn(Game&, Level&) {}
  // Asked once the characters are back on the start planet's gap.
  virtual bool readyToRespawn(const Level&) const { return true; }
  virtual void onRespawn(Game&, Level&) {}

  // How many more digs that hurt the boss it takes to beat it.
  virtual int strikesLeft() const = 0;
  // The boss is beaten, and the camera is the fight's.
  bool bossDying() const { return bossDying_; }
  // One step of that. True when it is over.
  virtual bool stepDeathZoom(Game& game) = 0;
  // It has turned, and flies back out past the planets.
  virtual bool zoomingOut() const { return false; }

 protected:
  bool bossDying_ = false;
};

}  // namespace talven
