/*
 * Spawns, moves and draws short-lived shapes. `burst` rolls the starting values of each particle
 * from its type and emitter, `step` ages them all and drops the spent ones, and `draw` leaves them
 * unchanged. Time is counted in calls of `step`, so the pace on screen follows how often it is
 * called.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"

namespace talven {
namespace {

constexpr double shapeWidth = 64;

Vec2 headingOf(double degrees) {
  // The sine is negated because y grows downward: 90 degrees gives (0, -1), which is up.
  return {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))};
}

}  // namespace

void ParticleSystem::burst(const ParticleType& type, const Emitter& emitter, int count) {
  const auto within = [this](Range range) { return random_.real(range.least, range.most); };
  const double unit = type.scale * shapeWidth;
  for (int i = 0; i < count; ++i) {
    particles_.push_back({.shape = type.shape,
                          .color = type.color,
                          .pos = pointIn(emitter),
                          .heading = headingOf(within(type.direction)),
                          .speed = within(type.speed),
                          .speedChange = type.speedChange,
                          .width = within(type.size) * unit,
                          .widthChange = type.sizeChange * unit,
                          .degrees = random_.real(360),
                          .spin = type.spin,
                          .life = within(type.life)});
  }
}

Vec2 ParticleSystem::pointIn(const Emitter& emitter) {
  // The sum of three uniform numbers is bell-shaped, and stays inside the region.
  double bell = 0;
  for (int i = 0; i < 3; ++i) bell += random_.real(-1, 1) / 3;
  // A sum of 0.1 lands a tenth of the way out for Gaussian, and nine tenths out for its inverse.
  const double reach = emitter.spread == Spread::gaussian ? std::abs(bell) : 1 - std::abs(bell);
  const Vec2 offset = headingOf(random_.real(360)) * reach;
  return emitter.centre + Vec2{offset.x * emitter.radii.x, offset.y * emitter.radii.y};
}

void ParticleSystem::step() {
  for (Particle& p : particles_) {
    // Held at zero, so that a slowing particle stops instead of flying backwards.
    p.speed = std::max(0.0, p.speed + p.speedChange);
    p.pos += p.heading * p.speed;
    p.width += p.widthChange;
    p.degrees += p.spin;
    p.life -= 1;
  }
  // A shrinking particle can go before its life is over.
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0 || p.width <= 0; });
}

void ParticleSystem::draw(Canvas& canvas) const {
  for (const Particle& p : particles_) {
    if (p.shape == ParticleShape::disc) {
      canvas.disc(p.pos, p.width / 2, p.color);
    } else {
      canvas.box(p.pos, {p.width, p.width}, p.degrees, p.color);
    }
  }
}

}  // namespace talven
