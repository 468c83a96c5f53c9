#pragma once

#include "bosses/crying_planet.h"
#include "bosses/partner_boss.h"
#include "bosses/spike_ring.h"
#include "bosses/twin_halves.h"
#include "support/level_driver.h"

namespace talven {

// Plays a boss level by its keys. It does not dodge, so the characters start out invincible.
class FightDriver : public LevelDriver {
 public:
  explicit FightDriver(CoreKind core, const HeadlessOptions& options = {})
      : LevelDriver(storyNumber(core), NUMLEVELS, options) {
    game().DEBUG = true;
    step(60);
  }

  template <class Boss>
  const Boss& boss() {
    return *level().fight.as<Boss>();
  }
  int strikesLeft() { return level().fight->strikesLeft(); }

  // Gets the characters to where a dig hurts the boss.
  void approach() {
    switch (game().core) {
      case LVLCLASSIC: return approachCryingPlanet();
      case LVLPARTNER: return approachPartner();
      case LVLDUETS: return approachSpikeRing();
      default: return approachTwins();
    }
  }
  void strike() {
    approach();
    dig();
  }

  // Lets the boss's own attacks kill the characters, who run about for them.
  bool succumb() {
    game().DEBUG = false;
    if (!player().playerAnyFlipped() && !planet().isBoss) digIn();
    hold(Key::left);
    const bool died = until([&] { return dying(); }, 3000);
    release(Key::left);
    game().DEBUG = true;
    return died;
  }

  void digIn() {
    walkTo(planet().gaps.invertStart);
    dig();
  }
  // `lead` aims ahead of a child that moves on meanwhile.
  void jumpAtChild(double lead = 0) {
    const objPlanet& child = level().planets[planet().child];
    if (child.pos != planet().pos) walkTo(getAngle(planet().pos, child.pos) + lead);
    jump();
  }

 private:
  template <class Move>
  void repeatUntilOnBoss(Move move) {
    for (int tries = 0; tries < 60 && !planet().isBoss; ++tries) move();
  }

  void approachCryingPlanet() {
    if (!player().playerAllFlipped()) digIn();
    repeatUntilOnBoss([&] {
      until([&] { return boss<objBossPlanet>().crying(); }, 1000);
      jumpAtChild();
    });
  }

  void approachPartner() {
    repeatUntilOnBoss([&] {
      if (!player().playerAllFlipped()) digIn();
      step(20);
      jumpAtChild();
    });
  }

  void approachSpikeRing() {
    step(100);
    digIn();
    until([&] { return planet().gaps[1].invertTarget > 0; }, 2000);
    walkTo(planet().gaps.invertStart + pi);
    dig();
    jump();
  }

  void approachTwins() {
    const auto& twins = boss<objBossPlanet3>();
    repeatUntilOnBoss([&] { jumpAtChild(0.3); });
    // The spots turn: wait for a whole one that will still be underfoot when the dig strikes.
    const auto whole = [&](double ahead) {
      return twins.spots().isActiveAt(player().theta + ahead);
    };
    until(
        [&] {
          return twins.strikesLeft() == 1 || (!twins.invulnerable() && whole(-0.2) && whole(0.2));
        },
        1000);
  }
};

}  // namespace talven
