#pragma once

#include "art/drawing.h"

// The rigs behind the spikes: about 24 units high, facing left, the origin at the foot.
namespace talven::art {

// The game sets a spike a little off the rim, so the feet reach below the origin.
inline constexpr double spikeGround = 1.3;

// The vorlane mode's creatures stare out of one round eye.
enum class Breed { story, vorlane };

enum class Mood { dozing, watchful, startled };

struct Motion {
  double phase = 0;  // round the animation's loop, 0 to 1
  double pace = 0;   // 0 on the spot, 1 under way
  Mood mood = Mood::watchful;
};

using Creature = Drawing (*)(Breed, const Motion&);

// A sulky thorn that waddles.
Drawing drawThorn(Breed breed, const Motion& motion);
// A burrower with two points.
Drawing drawBurrower(Breed breed, const Motion& motion);
// Three thorns on each other's shoulders, 48 high.
Drawing drawTotem(Breed breed, const Motion& motion);
// Its body floats between 8 and 22 units up.
Drawing drawBat(Breed breed, const Motion& motion);
// A dart on a spring, which is `spring` units long.
Drawing drawJumper(double spring, double tilt, Mood mood);

// The chasers are seen from the side, and all have jaws.
Drawing drawHound(Breed breed, const Motion& motion);
Drawing drawBull(Breed breed, const Motion& motion);
Drawing drawSwift(Breed breed, const Motion& motion);

}  // namespace talven::art
