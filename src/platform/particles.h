#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/random.h"
#include "platform/vec2.h"

namespace talven {

class Canvas;

struct Range {
  double least = 0;
  double most = 0;
};

enum class ParticleShape { square, disc };

// How particles start and age. Rates are per step and angles are degrees counter-clockwise.
struct ParticleType {
  ParticleShape shape = ParticleShape::square;
  Range size;  // in units of `scale` * 64 pixels
  double sizeChange = 0;
  double scale = 1;
  Color color;
  Range speed;
  double speedChange = 0;
  Range life;
  double spin = 0;
  Range direction{0, 360};
};

// Gaussian crowds the middle of a region, inverse Gaussian its edge.
enum class Spread { gaussian, inverseGaussian };

// The ellipse in which a burst starts; by default hardly more than a point.
struct Emitter {
  Vec2 centre;
  Vec2 radii{1, 1};
  Spread spread = Spread::gaussian;
};

// Particles in flight. They are only for show, so they have a generator of their own.
class ParticleSystem {
 public:
  explicit ParticleSystem(std::uint64_t seed = 1) : random_(seed) {}

  void burst(const ParticleType& type, const Emitter& emitter, int count);
  void burst(const ParticleType& type, Vec2 at, int count) { burst(type, {.centre = at}, count); }

  void step();
  void draw(Canvas& canvas) const;

  std::size_t size() const { return particles_.size(); }

 private:
  struct Particle {
    ParticleShape shape;
    Color color;
    Vec2 pos;
    Vec2 heading;
    double speed, speedChange;
    double width, widthChange;
    double degrees, spin;
    double life;
  };

  Vec2 pointIn(const Emitter& emitter);

  std::vector<Particle> particles_;
  Random random_;
};

}  // namespace talven
