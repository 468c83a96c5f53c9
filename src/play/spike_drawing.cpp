/*
 * Picks the look of the spikes on one planet and draws them, keeping nothing between frames. For
 * each spike, drawSpikes asks three helpers for a sprite pair, two colours and a scale, worked out
 * from the spike's kind, its planet and the level's progress. On a planet with mirrorSpikes the
 * sprites are those of character 1, turned by 180 degrees.
 */
#include "play/character_look.h"
#include "play/level.h"
#include "play/planet_spikes.h"

namespace talven {
namespace {

SpritePair spritesOf(SpikeKind kind) {
  // The order settles kinds with several flags: a tall double spike is drawn as a double, and a
  // jumping chaser as a jumper.
  if (kind.spikeFlying) {
    return kind.spikeChaser ? SpritePair{sprBatChaser, sprBatChaserBg}
                            : SpritePair{sprBat, sprBatBg};
  }
  if (kind.spikeJumping) return {sprSpikeJumping, sprSpikeJumpingBg};
  if (kind.spikeDouble) {
    return kind.spikeChaser ? SpritePair{sprSpikeDoubleChaser, sprSpikeDoubleChaserBg}
                            : SpritePair{sprSpikeDouble, sprSpikeDoubleBg};
  }
  if (kind.spikeTall) return {sprSpikeTall, sprSpikeTallBg};
  if (kind.spikeChaser) return {sprSpikeChaser, sprSpikeChaserBg};
  return {sprSpikePlain, sprSpikePlainBg};
}

double sizeOf(const Level& level, const objPlanet& planet, const Spike& spike) {
  const double size = 3 * planet.scale;
  const int rowsOut = level.current().row - planet.row;
  const objPlanet* child = level.planets.find(planet.child);
  if (level.zoom.pullingOut() && child && planet.row < calcCheckpoint2(level.WINSCORE())) {
    // It spans the ring between the two planets.
    const double cellHeight = spike.kind.spikeTall ? 48 : 32;
    // With radii 400 and 220, the 180 between them gives 180 / 36 = 5, or 180 / 52, about 3.5, for
    // a tall spike.
    return (planet.r - child->r) / (cellHeight + 4);
  }
  if (spike.kind.spikeTall && rowsOut >= 2) return size * 0.6;
  // At planet.scale 1, size is 3: one row out a tall spike gets 2.25 rather than 2, and further
  // out 1.8.
  if (spike.kind.spikeTall && rowsOut == 1) return std::max(2.25, size * 2 / 3);
  if (planet.mirrorSpikes) return std::min(size, 1.0);
  return std::min(size, level.rules.spikeScaleMax);
}

// How far a spike has turned from its planet's tones to its warning colour.
double warning(const Level& level, const objPlanet& planet, const Spike& spike) {
  const objPlanet& current = level.current();
  if (spike.kind.spikeTall && planet.row <= current.row) {
    const bool escaped = planet.self == current.parent && level.player.playerAllFlipped();
    const bool fading = escaped && !level.zoom.pullingOut();
    // Squaring makes the colour fade sooner: 0.5 gives 0.25.
    return fading ? planet.obAlphaTall * planet.obAlphaTall : planet.obAlphaTall;
  }
  if (level.finale || !level.rules.spikesFade) return 1;
  return planet.obAlpha * spike.flipFade();
}

PairColors colorsOf(const Game& game, const Level& level, const objPlanet& planet,
                    const Spike& spike) {
  const Palette& palette = game.palette;
  const int owner = spike.spikeHidden;
  if (checkLvlColor(game.core) && level.zoom.pullingOut()) {
    return {palette.getShade(owner + 1), palette.getShade(owner)};
  }
  const bool swapped = owner != 0 ? owner == 2 : !planet.mirrorSpikes;
  // Each of the three flags inverts the pair, so two of them cancel out. The first tone then moves
  // towards the spike's own colour by warning, while the second stays put.
  const bool lightFill = (planet.isFlipped != swapped) != spike.spikeOutside;
  const Color own = spike.spikeShade > 0 ? palette.getShade(spike.spikeShade) : palette.colorRed;
  return {blend(palette.getColor(!lightFill), own, warning(level, planet, spike)),
          palette.getColor(lightFill)};
}

}  // namespace

void drawSpikes(const Game& game, const Level& level, const objPlanet& planet, Canvas& canvas) {
  for (const Spike& spike : planet.spikes) {
    const bool partner = planet.mirrorSpikes;
    spike.draw(canvas, planet.pos, planet.scale,
               partner ? getPlayerSprite(game, 1) : spritesOf(spike.kind),
               colorsOf(game, level, planet, spike), sizeOf(level, planet, spike),
               partner ? 180 : 0);
  }
}

}  // namespace talven
