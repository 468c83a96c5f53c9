#pragma once

#include "bosses/moods.h"
#include "bosses/mouth_dive.h"
#include "bosses/tears.h"
#include "play/fight.h"

namespace talven {

// The classic core's boss: a face that orbits inside the start planet, red and deadly to land on
// except while it cries. Three digs on it beat it; each makes it quicker and arms the rim.
class objBossPlanet final : public Fight {
 public:
  FightRules setUp(Game& game, Level& level) override;
  void step(Game& game, Level& level) override;
  void draw(const Game& game, const Level& level, Canvas& canvas) const override;

  void sizePlanet(Game& game, Level& level, objPlanet& planet) override;
  void onLanding(Game& game, Level& level) override;
  void hitBoss(Game& game, Level& level) override;

  void onFatalHit(Game& game, Level& level) override;
  void onReturn(Game& game, Level& level) override;
  bool readyToRespawn(const Level& level) const override;
  bool stepDeathZoom(Game& game) override { return dive_.step(game); }

  int strikesLeft() const override { return bHealth_; }
  bool crying() const { return crying_; }
  const Tears& tears() const { return tears_; }

 private:
  static constexpr int fullHealth = 3;

  // What quickens with each strike.
  struct Pace {
    double tSpeed = 0.04;
    double cryLength = 120;
    double cryPauseLength = 120;
  };

  void behave(Game& game, Level& level);
  void settleDown(const Game& game, Level& level);
  void chooseFrames(Game& game);
  void cry(Game& game, const objPlanet& body);
  void idle(Game& game, objPlanet& body);
  void suffer(Game& game, Level& level);
  void moveTears(Game& game, Level& level);
  void orbit(const Game& game, Level& level);
  double redness() const;

  PlanetHandle body_;
  int bHealth_ = fullHealth;
  Pace pace_;
  bool crying_ = false;
  double cryTimer_ = 0;  // ticks into the cry or the pause
  BossFace face_;
  Wake wake_{Wake::slow(sndBossIdle, 30)};
  Hurt hurt_;
  Tears tears_{{.tearDist = 68, .tearInterval = 5, .killRadius = 32}};
  MouthDive dive_{MouthDive::Ending::backOut, 1};
};

}  // namespace talven
