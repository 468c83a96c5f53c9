#pragma once

#include <vector>

#include "foundation/drawing.h"
#include "platform/random.h"
#include "play/row_table.h"
#include "play/walker.h"

// A creature on a planet's rim that kills at a touch: what it does by itself, in both modes.

namespace talven {

// Half the width in radians of the arc that a spike hits in, before its kind widens that.
inline constexpr double spikeSize = 0.1;
// How far above a spike a character is hit, on a planet of scale 1.
inline constexpr double spikeHeight = 64;

struct Spike {
  Spike(const RowSpike& row, double theta);

  SpikeKind kind;
  double spikeTheta;
  double homeTheta;   // where it was put
  double spikeR = 0;  // of its foot, from the planet's centre; 0 until it has been placed
  int spikeDir;
  bool movingSpikes;
  bool spikeOutside = false;
  bool spikeRotating = false;  // flipping to the other side
  double spikeTimer;           // ticks since its last flip or crouch
  double restartTimer;         // what a death sets that back to
  double doubleSpikeLength;
  double spikeJumpSpeed = 0;  // toward the centre
  double spikeImage = 0;

  int spikeHidden;  // owner: 0 both characters, 1 the first, 2 the second
  int spikeShade;
  double spikeHiding = 0;  // these two count frames from 1 while they run
  double spikeRevealing = 0;
  double spikePreview = 0;  // ticks in which it only blinks

  // Moves `angle` in its own direction.
  void walk(double angle);
  // For a chaser on the characters' planet.
  bool checkCanChase(const Walker& walker, double planetR, double invertMin) const;
  // For a double spike once its planet's delay is over. It rests inside when no longer `visited`.
  void stepFlip(double gameSpeed, bool visited);

  // Advances the frames of any kind but a jumper.
  void animate(double frames, bool chasing);
  // Advances a jumper's frames. True in the step in which it lands.
  bool animateJumper(double frames, bool onRim);

  // Whether character `c` is within `halfWidth` of it, on its side of the rim.
  bool meets(const Walker& walker, int c, double halfWidth) const;

  // How much of its warning colour it shows: a flipping spike is harmless and loses it.
  double flipFade() const;
  // Draws it on its side of the rim; a negative `size` mirrors it.
  void draw(Canvas& canvas, Vec2 planetCentre, double planetScale, SpritePair sprites,
            PairColors colors, double size, double turnDegrees = 0) const;
};

// A row's spikes. Those that it gives no angle start somewhere past gap 0, by chance either spread
// over the rim or in a cluster (one for each character).
std::vector<Spike> placeSpikes(const Row& row, int numDuet, Random& random);

// A chaser's angle per step: it is exactly as fast as the characters.
double chaseSpeed(const Gait& gait, double gameSpeed, double planetR, double invertMin);

}  // namespace talven
