#pragma once

#include <array>

#include "bosses/hit_spots.h"
#include "bosses/moods.h"
#include "bosses/orb_stream.h"
#include "bosses/tears.h"
#include "play/fight.h"

namespace talven {

// The invert core's boss: two faces that orbit opposite each other and cry. Landed on between two
// cries, they grow into discs at the screen's edges, one for each character, whose hit spots must
// all be dug. The two always feel the same, so only their places are kept twice.
class objBossPlanet3 final : public Fight {
 public:
  FightRules setUp(Game& game, Level& level) override;
  void step(Game& game, Level& level) override;
  void draw(const Game& game, const Level& level, Canvas& canvas) const override;
  void drawOverCharacters(const Game& game, const Level& level, Canvas& canvas) const override;

  void sizePlanet(Game& game, Level& level, objPlanet& planet) override;
  bool ignoresKeys() const override { return !wake_.over(); }
  void onLanding(Game& game, Level& level) override;
  void hitBoss(Game& game, Level& level) override;

  void onFatalHit(Game& game, Level& level) override;
  void onRespawn(Game& game, Level& level) override;
  bool stepDeathZoom(Game& game) override;

  int strikesLeft() const override;
  bool crying() const { return life_.crying; }
  bool invulnerable() const { return life_.invulnTimer > 0 && spots().numHitSpotsActive() > 0; }
  const HitSpots& spots() const { return life_.spots; }
  const OrbStream& orbs() const { return life_.orbs; }

 private:
  static constexpr Tears::Kind tearKind{.tearDist = 48, .tearInterval = 8, .killRadius = 16};

  // What a respawn sets back.
  struct Life {
    int bHealth = 2;  // taken only once every spot is broken
    double tSpeed = 0.01;
    bool isHurt = false;
    bool crying = false;
    double cryTimer = 0;
    std::array<Tears, 2> tears{Tears(tearKind), Tears(tearKind)};
    double invulnTimer = 0;
    double invulnLength = 60;
    HitSpots spots;
    OrbStream orbs;
  };

  void behave(Game& game, Level& level);
  void chooseFrames();
  void cry(const Game& game, const Level& level);
  void orbit(Game& game, Level& level);
  void standAtEdges(Game& game, Level& level);
  void die(const Game& game, Level& level);
  void wound(Game& game, Level& level);
  void emitBoss3Particles(Game& game, const Level& level, double theta) const;
  void drawHalf(const Game& game, const Level& level, Canvas& canvas, int i) const;

  std::array<PlanetHandle, 2> halves_;  // character 0 lands on the first
  Life life_;
  // It wakes at once, and the music starts in its first step.
  Wake wake_{{.startDelay = 30, .inSteps = true, .musicAt = 30}};
  double bossDeathTimer_ = 0;  // ticks of shaking before the death zoom
  BossFace face_{1};
};

}  // namespace talven
