/*
 * Rebuilds the whole particle kit from the palette and game speed. Both are baked into the types
 * as they stand at the call, so a later change to either does not reach the kit until this runs
 * again.
 */
#include "foundation/particle_kit.h"

#include "foundation/game.h"

namespace talven {

void resetParticles(Game& game) {
  const double g = game.gameSpeed;
  const Palette& palette = game.palette;
  constexpr ParticleShape square = ParticleShape::square;
  constexpr ParticleShape disc = ParticleShape::disc;

  // Takes the size change, speed and life per tick, but the speed change per step.
  const auto type = [&](ParticleShape shape, Range size, double sizeChange, double scale,
                        Color color, Range speed, double speedChange, Range life) {
    // Rates are multiplied by the step length and lifetimes divided by it: at g = 0.5 a speed of 3
    // to 4 becomes 1.5 to 2, and a life of 35 to 45 ticks becomes 70 to 90 steps. The spin is
    // drawn once per type, not per particle.
    return ParticleType{.shape = shape,
                        .size = size,
                        .sizeChange = sizeChange * g,
                        .scale = scale,
                        .color = color,
                        .speed = {speed.least * g, speed.most * g},
                        .speedChange = speedChange,
                        .life = {life.least / g, life.most / g},
                        .spin = game.effects.whole(-10, 10) * g};
  };

  const Color red = palette.colorRed;
  // The initialisers run in order and draw from `effects`, first the system's seed and then one
  // spin per type, so reordering them changes the random sequence.
  game.particles = {
      .playerSystem = ParticleSystem(game.effects.next()),
      .playerParts = type(square, {2, 3}, -0.1, 0.125, palette.color1, {3, 4}, -0.1 * g, {35, 45}),
      .deathParts = type(disc, {2, 3}, -0.1, 0.125, red, {6, 8}, -0.1, {20, 30}),
      .spikeDeathParts = type(square, {2, 3}, -0.1, 0.125, red, {6, 8}, -0.1, {20, 30}),
      .jumperParts = type(square, {1, 2}, -0.2, 0.25, red, {6, 8}, -0.1, {20, 30}),
      .bossParts = type(square, {2, 3}, -0.1, 0.125, red, {20, 30}, -g, {20, 30}),
      .bossTearParts = type(square, {2, 3}, -0.1, 0.0625, red, {1, 2}, -0.05, {8, 10}),
      .keyParts = type(square, {1, 2}, -0.1, 0.125, colorYellow, {6, 8}, -0.1, {20, 30}),
      .orbParts = type(disc, {1, 2}, -0.2, 0.125, palette.color2, {2, 3}, -0.1, {10, 10}),
  };
}

}  // namespace talven
