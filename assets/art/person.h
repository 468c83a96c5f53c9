#pragma once

#include "art/drawing.h"

// The rig behind every character: 64 units tall, facing right, the origin between the feet.
namespace talven::art {

enum class Hair { tousled, ponytail, cap, buns };

// What tells one person from another.
struct Look {
  Hair hair = Hair::tousled;
  double hem = 5;  // half the width of the tunic at its lower edge
  bool scarf = false;
  bool headphones = false;
};

enum class Eyes { open, keen, shut, smiling };
enum class Mouth { smile, grin, gasp };

struct Foot {
  Vec2 ankle;
  double tilt = 0;  // positive dips the toes
};

// The near limbs are on the left of the picture, in front of the body.
struct Pose {
  Vec2 hip{0, -15};
  double lean = 0;    // of the torso, forward
  double nod = 0;     // of the head on the torso, forward
  double facing = 1;  // 0 toward the viewer, 1 to the right
  Foot nearFoot{{-5.2, -2.3}}, farFoot{{4.4, -2.3}};
  Vec2 nearHand{-5.6, 12}, farHand{6, 11.8};  // from their shoulders, along the torso
  Vec2 breeze;                                // how far loose ends are blown
  Eyes eyes = Eyes::open;
  Mouth mouth = Mouth::smile;

  // Applied to the whole figure, in this order.
  double spin = 0;     // forward, about the middle
  double stretch = 1;  // upward, from the ground
  Vec2 shift;
  bool upsideDown = false;
};

// A pose between two others, with the face of the nearer.
Pose mix(const Pose& from, const Pose& to, double amount);

// The `farHand` that puts that hand on a point of the sprite.
Vec2 farHandAt(const Pose& pose, Vec2 point);

Drawing drawPerson(const Look& look, const Pose& pose);
// The head alone, centred on the origin.
Drawing drawHead(const Look& look, const Pose& pose);

}  // namespace talven::art
