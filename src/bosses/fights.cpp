/*
 * Picks the fight for a boss level. A core without a case of its own gets objBossPlanet3, so a new
 * core with another boss needs one.
 */
#include "bosses/fights.h"

#include "bosses/crying_planet.h"
#include "bosses/partner_boss.h"
#include "bosses/spike_ring.h"
#include "bosses/twin_halves.h"

namespace talven {

Cloned<Fight> makeFight(CoreKind core, int level) {
  if (!isBossLevel(core, level)) return {};
  switch (core) {
    case LVLCLASSIC: return objBossPlanet{};
    case LVLPARTNER: return objBossPlanetPartner{};
    case LVLDUETS: return objBossPlanet2{};
    default: return objBossPlanet3{};
  }
}

}  // namespace talven
