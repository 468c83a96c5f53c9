#pragma once

#include "platform/particles.h"

namespace talven {

struct Game;

// The particles of both modes. The kit outlives rooms, and a change to one of its types holds for
// every later burst until the kit is built again.
struct ParticleKit {
  ParticleSystem playerSystem;
  ParticleType playerParts;  // dust
  ParticleType deathParts;
  ParticleType spikeDeathParts;
  ParticleType jumperParts;
  ParticleType bossParts;
  ParticleType bossTearParts;
  ParticleType keyParts;  // paint
  ParticleType orbParts;

  // Gives the type a colour, and bursts it.
  void burst(ParticleType& type, Color color, Vec2 at, int count) {
    type.color = color;
    playerSystem.burst(type, at, count);
  }
};

// Builds the kit for the current palette and game speed, with no particle in flight.
void resetParticles(Game& game);

}  // namespace talven
