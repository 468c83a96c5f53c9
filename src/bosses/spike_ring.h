#pragma once

#include "bosses/moods.h"
#include "bosses/mouth_dive.h"
#include "bosses/ring_attacks.h"
#include "play/fight.h"

namespace talven {

// The duets core's boss: a disc that shoots spikes at the ring around it. Both characters must get
// inside that ring, the second through the gap that its wall attack opens, drop onto the disc and
// dig. Each of three strikes drives it one ring inward.
class objBossPlanet2 final : public Fight {
 public:
  FightRules setUp(Game& game, Level& level) override;
  void step(Game& game, Level& level) override;
  void draw(const Game& game, const Level& level, Canvas& canvas) const override;

  void sizePlanet(Game& game, Level& level, objPlanet& planet) override;
  bool sealsGaps(const Level& level) const override;
  bool digStrikes(const Level& level) const override;
  void hitBoss(Game& game, Level& level) override;

  void onFatalHit(Game& game, Level& level) override;
  bool readyToRespawn(const Level&) const override { return face_.isBlank(); }
  void onRespawn(Game&, Level&) override { attacks_ = {}; }
  bool stepDeathZoom(Game& game) override { return dive_.step(game); }

  int strikesLeft() const override { return bHealth_; }
  const RingAttacks& attacks() const { return attacks_; }

 private:
  static constexpr int fullHealth = 3;

  void behave(Game& game, Level& level);
  void chooseFrames(Game& game);
  void attack(Game& game, Level& level);
  void enterPhase(Level& level);
  bool hitsCharacter(const Level& level) const;

  PlanetHandle parent_;  // the ring that it attacks; the characters never stand on the boss itself
  double r_ = 0;
  int bHealth_ = fullHealth;
  double invertSide_ = 0;  // where the last wall opened a gap
  BossFace face_;
  Wake wake_{{.startDelay = 90,
              .inSteps = true,
              .groanAt = 35,
              .musicAt = 20,
              .stirAt = 30,
              .awakeAt = 30}};
  Hurt hurt_;
  RingAttacks attacks_;
  MouthDive dive_{MouthDive::Ending::inside, 1.05};
};

}  // namespace talven
