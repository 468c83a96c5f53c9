#pragma once

#include <optional>

#include "foundation/room.h"
#include "platform/voice.h"
#include "play/pause.h"
#include "vorlane/color_schemes.h"
#include "vorlane/run_death.h"

namespace talven {

// The controller of rmVorlGame: one endless run on the current core. A player's first run begins
// with a tutorial.
class objVorlGame final : public Room {
 public:
  explicit objVorlGame(Game& game);

  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  bool drawsParticles() const override { return true; }
  std::optional<CharacterState> character() const override;

  const objVorlPlayer& player() const { return player_; }
  const PlanetChain& chain() const { return chain_; }
  const objVorlPlanet& planet() const { return chain_.planet(); }
  // From the fatal hit on.
  const std::optional<RunDeath>& death() const { return death_; }

 private:
  void stepAfterDeath(Game& game);
  void developerKeys(Game& game) const;
  void closeBorder(const Game& game);
  void stepPauseButton(Game& game);
  void stepField(Game& game);
  void passMilestones(Game& game, bool wasStarted);
  void vorlHitPlayer(Game& game, RunHit hit);
  bool canPause() const { return !tutorial_ && !death_; }

  void drawField(const Game& game, Canvas& canvas) const;
  void drawBorder(const Game& game, Canvas& canvas) const;

  bool tutorial_;
  Pause pause_;
  ColorCycle colors_;
  WebDecoration web_;
  PlanetChain chain_;
  objVorlPlayer player_;
  std::optional<RunDeath> death_;
  Voice rumbleSound_ = Voice::none;
  double megaSpikeSize_ = 0;  // the border's tips stand this much less than `rh` from the centre
};

}  // namespace talven
