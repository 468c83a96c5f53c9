#pragma once

#include <optional>

#include "play/digger.h"
#include "vorlane/planet_chain.h"

namespace talven {

// What has struck a character.
struct RunHit {
  int character = 0;
  std::optional<std::size_t> spike;  // on the characters' planet; none for the screen's edge
};

// The character of a run, or the two of a duet.
struct objVorlPlayer : Digger {
  explicit objVorlPlayer(const PlanetChain& chain);

  // While `dying` it can still be moved by the keys, but it takes no touches and lands nowhere.
  std::optional<RunHit> step(Game& game, PlanetChain& chain, bool dying);
  void draw(const Game& game, Canvas& canvas, const PlanetChain& chain, bool playerRed) const;

  void vorlHitPlanet(Game& game, PlanetChain& chain, std::size_t child);

 private:
  void stepFlight(Game& game, PlanetChain& chain, bool dying);
  std::optional<RunHit> spikeContact(const objVorlPlanet& planet) const;
  void vorlAnimatePlayer(Game& game, PlanetChain& chain);
  void vorlEmitPlayerParticles(Game& game, const PlanetChain& chain, int count) const;
};

}  // namespace talven
