#pragma once

#include "bosses/moods.h"
#include "bosses/mouth_dive.h"
#include "bosses/tears.h"
#include "play/fight.h"

namespace talven {

// The partner core's boss: a face at the centre that spins and sprays tears over the whole screen.
// The character digs inward through growing rings to the last, and beats it there with one dig.
class objBossPlanetPartner final : public Fight {
 public:
  FightRules setUp(Game& game, Level& level) override;
  void step(Game& game, Level& level) override;
  void draw(const Game& game, const Level& level, Canvas& canvas) const override;

  // The boss sizes all rings together, in its own step.
  void sizePlanet(Game&, Level&, objPlanet&) override {}
  void onFlight(Game& game, Level& level) override;
  void onLanding(Game& game, Level& level) override;
  void hitBoss(Game& game, Level& level) override;

  void onFatalHit(Game& game, Level& level) override;
  void onReturn(Game&, Level&) override { tears_.clear(); }
  bool readyToRespawn(const Level& level) const override;
  void onRespawn(Game& game, Level& level) override;
  bool stepDeathZoom(Game& game) override { return dive_.step(game); }
  bool zoomingOut() const override { return dive_.zoomingOut(); }

  int strikesLeft() const override { return hurt_.isHurt() ? 0 : 1; }
  const Tears& tears() const { return tears_; }

 private:
  void tint(const Game& game, const Level& level);
  void settleDown(const Game& game, Level& level);
  void behave(Game& game, Level& level);
  void suffer(const Game& game, objPlanet& body);
  void cry(Game& game, objPlanet& body);
  void moveTears(Game& game, Level& level);
  void place(const Game& game, Level& level);

  PlanetHandle body_;
  double tSpeed_ = pi / 128;
  double tSpeedTarget_ = pi / 128;
  double redAlpha_ = 0;
  double cryTimer_ = 0;
  BossFace face_;
  Wake wake_{Wake::slow(sndBossCry, 20)};
  Hurt hurt_{2};  // at twice the others' speed
  Tears tears_{{.tearDist = 32, .tearInterval = 5, .killRadius = 16}};
  MouthDive dive_{MouthDive::Ending::backOut, 0.995};
};

}  // namespace talven
