#include "art/creatures.h"

#include <algorithm>

namespace talven::art {
namespace {

constexpr double point = 0.3;  // the radius of every sharp tip

Shape horn(Vec2 root, Vec2 pull, Vec2 tip, double radius) {
  return curve(root, pull, tip, radius, point);
}

Shape quill(Vec2 root, Vec2 tip, double radius) { return taper(root, radius, tip, point); }

// An eye that looks left, under a brow that falls by `scowl` degrees toward the right.
Shape eye(Vec2 at, double radius, double scowl, Mood mood) {
  switch (mood) {
    case Mood::dozing: return arc(at + Vec2{0, -radius * 0.4}, radius * 0.85, 25, 155, 0.55);
    case Mood::startled: return disc(at, radius * 1.08) - disc(at, radius * 0.36);
    case Mood::watchful: break;
  }
  const Shape white = disc({}, radius).below(-radius * 0.42).turned(scowl);
  return (white - disc({-radius * 0.3, radius * 0.05}, radius * 0.43)).moved(at);
}

Shape roundEye(Vec2 at, double radius, Mood mood) {
  if (mood != Mood::watchful) return eye(at, radius * 0.9, 0, mood);
  return disc(at, radius) - disc(at + Vec2{-radius * 0.25, 0}, radius * 0.5);
}

Shape stare(Breed breed, Vec2 at, double radius, Mood mood) {
  if (breed == Breed::vorlane) return roundEye(at + Vec2{0, -0.4}, radius * 1.35, mood);
  const Vec2 apart{radius * 1.25, 0};
  return eye(at - apart, radius, 20, mood) | eye(at + apart, radius, -20, mood);
}

Shape sideEye(Breed breed, Vec2 at, double radius, Mood mood) {
  return breed == Breed::vorlane ? roundEye(at, radius, mood) : eye(at, radius, -26, mood);
}

// A leg that steps toward the left.
Shape leg(Vec2 hip, double phase, double stride, double lift) {
  const Vec2 foot{hip.x - stride * wave(phase + 0.25), 0.1 - lift * std::max(-wave(phase), 0.0)};
  return capsule(hip, foot, 1.05) | capsule(foot, foot + Vec2{-1.7, 0}, 1.2);
}

// Splits the left of a head into jaws with interlocking teeth, and opens them by `gape` degrees.
Drawing withJaws(const Drawing& head, Vec2 hinge, double gape) {
  std::vector<Vec2> corners{hinge};
  for (int i = 1; i <= 8; ++i) corners.push_back(hinge + Vec2{-1.9 * i, i % 2 == 0 ? 1.1 : -1.1});
  const Shape bite = stroke(corners, 0.45);
  corners.insert(corners.end(), {hinge + Vec2{-15, 10}, hinge + Vec2{0, 10}});
  const Shape jaw = polygon(corners);
  const auto open = [&](const Shape& shape) {
    const Shape upper = shape - jaw.moved({-0.2, 0});
    return upper.turned(gape * 0.5, hinge) | (shape & jaw.grown(0.2)).turned(-gape * 0.5, hinge);
  };
  return {open(head.ink - bite), open(head.silhouette)};
}

// Jaws snap once in a loop, and are widest at its start.
double gapeOf(const Motion& motion) { return motion.pace * (22 + 20 * wave(motion.phase + 0.25)); }

// A wing with a scalloped trailing edge, spread to the right of the origin.
Shape batWing() {
  const Shape sail = polygon({{0, -1.5}, {5, -5.5}, {12.5, 0.5}, {7, 3.5}, {0, 3}}).grown(point);
  return sail - disc({9.6, 4.1}, 3.7) - disc({3.9, 5}, 3.2);
}

Drawing solid(const Shape& silhouette, const Shape& holes) {
  return {silhouette - holes, silhouette};
}

// Sets a body on two legs, rocking and bobbing as they step.
Drawing waddling(const Drawing& body, const Motion& motion, double stance) {
  const double bob = motion.pace * (0.7 + 0.7 * wave(2 * motion.phase - 0.1));
  const double breath = 1 + 0.045 * (1 - motion.pace) * wave(motion.phase);
  const auto step = [&](double x, double offset) {
    return leg({x, -4}, motion.phase + offset, 2.8 * motion.pace, 2.4 * motion.pace);
  };
  Drawing creature;
  creature.paint(step(-stance, 0) | step(stance, 0.5));
  creature.paint(body.squashed(breath, {0, -2})
                     .turned(motion.pace * (-4 + 5 * wave(motion.phase)), {0, -4})
                     .moved({0, -bob}));
  return creature;
}

// Sets a body on two legs that gallop.
Drawing galloping(const Drawing& body, const Motion& motion) {
  const double leap = motion.pace * (1.3 + 1.3 * wave(motion.phase + 0.25));
  const double breath = 1 + 0.04 * (1 - motion.pace) * wave(motion.phase);
  const auto step = [&](double x, double offset) {
    return leg({x, -4 - leap * 0.5}, motion.phase + offset, 4 * motion.pace, 3 * motion.pace)
        .moved({0, -leap * 0.5});
  };
  Drawing creature;
  creature.paint(step(-2, 0.9) | step(4, 0.55));
  creature.paint(body.squashed(breath, {0, -2})
                     .turned(motion.pace * 6 * wave(motion.phase + 0.35), {0, -8})
                     .moved({0, -leap}));
  return creature;
}

}  // namespace

Drawing drawThorn(Breed breed, const Motion& motion) {
  const double sway = motion.pace * 2 + 1.3 * wave(motion.phase - 0.2);
  const Shape body =
      melt(oval({0, -8}, {8.6, 6.2}), horn({0, -9.5}, {-0.8, -17}, {sway, -23.6}, 6.3), 2);
  const Shape pout = arc({-1.6, -2.4}, 2, 235, 305, 0.45);
  return waddling(solid(body, stare(breed, {-1.3, -9.3}, 2.6, motion.mood) | pout), motion, 3.6);
}

Drawing drawBurrower(Breed breed, const Motion& motion) {
  const double spread = 0.9 * wave(motion.phase + 0.25);
  const Shape prong = horn({4, -9.5}, {5.5, -16}, {6.2 + spread, -23.6}, 4.5);
  const Shape body = melt(oval({0, -8.2}, {8.8, 6.4}), prong.paired(), 1.5);
  const Shape grin = arc({-1, -9.2}, 5, 62, 118, 0.5);
  return waddling(solid(body, stare(breed, {-1, -8.8}, 2.35, motion.mood) | grin), motion, 4.6);
}

Drawing drawTotem(Breed breed, const Motion& motion) {
  struct Storey {
    double base, halfWidth, height;
  };
  constexpr Storey storeys[] = {{-26.5, 6.2, 19.8}, {-14, 7.6, 21}, {-2.2, 9, 22}};
  Drawing totem;
  for (const auto& [base, halfWidth, height] : storeys) {
    const double sway = wave(motion.phase + base / 70) * (1 - base / 9);
    const Shape cone =
        polygon({{-halfWidth, -0.6}, {0, -height}, {halfWidth, -0.6}, {0, 0.8}}).grown(0.6);
    const Shape eyes = stare(breed, {-0.5, -4.3}, 0.9 + halfWidth * 0.14, motion.mood);
    const Drawing storey = solid(cone, eyes).turned(sway * 1.4).moved({sway * 0.3, base});
    // Each stands behind the one above, with a line of fill between them.
    totem = {totem.ink | (storey.ink - totem.silhouette.grown(0.7)),
             totem.silhouette | storey.silhouette};
  }
  totem = totem.moved({0, -0.8});
  totem.paint(leg({-3.4, -3}, 0, 0, 0) | leg({4.6, -3}, 0, 0, 0));
  return totem;
}

Drawing drawBat(Breed breed, const Motion& motion) {
  const double beat = wave(motion.phase);
  const Shape wing = batWing().scaled(0.88).turned(-10 + 36 * beat).moved({4, -0.5});
  const Shape ear = quill({2.7, -3}, {4.2, -8.4}, 2.3);
  const Shape body = melt(disc({}, 5.7), ear.paired() | quill({0, 2}, {0, 7.4}, 2.8), 1);
  return solid(body | wing.paired(), stare(breed, {-0.4, -0.2}, 2, motion.mood))
      .moved({0, -14.5 - 0.9 * wave(motion.phase - 0.1)});
}

Drawing drawJumper(double spring, double tilt, Mood mood) {
  constexpr int coils = 4;
  std::vector<Vec2> wire{{0, 0}};
  for (int i = 0; i < coils; ++i) {
    wire.push_back({(i % 2 == 0 ? 1 : -1) * (4.4 - spring * 0.1), -spring * (i + 0.5) / coils});
  }
  wire.push_back({0, -spring - 1});
  const Shape dart = polygon(
      {{0, -15}, {2.9, -8.6}, {9.2, -6}, {4, -1.6}, {0, 0}, {-4, -1.6}, {-9.2, -6}, {-2.9, -8.6}});
  const Shape head = melt(dart.grown(point), oval({0, -5.2}, {5.9, 4.9}), 1);

  Drawing jumper = solid(head, stare(Breed::story, {-0.4, -5.4}, 2.05, mood)).moved({0, -spring});
  jumper.paint(stroke(wire, 0.8) | capsule({-3.8, 0.3}, {3.8, 0.3}, 1));
  return jumper.turned(tilt);
}

Drawing drawHound(Breed breed, const Motion& motion) {
  constexpr Vec2 heart{1.5, -10};
  const double bristle = motion.mood == Mood::startled ? -2 : 16 + 7 * wave(motion.phase);
  Shape quills;
  for (int i = 0; i < 5; ++i) {
    const double angle = -108 + 29 * i;
    quills |= quill(heart + polar(5.6, angle), heart + polar(13.6 - 0.6 * i, angle + bristle), 2.5);
  }
  const Shape body = melt(disc(heart, 7.4), oval({-4, -8.2}, {7.6, 5.2}), 2) | quills;
  const Drawing head = solid(body, sideEye(breed, {-0.3, -12.5}, 2.6, motion.mood));
  return galloping(withJaws(head, {0.5, -7.2}, gapeOf(motion)), motion);
}

Drawing drawBull(Breed breed, const Motion& motion) {
  const Shape horns = horn({-4, -13}, {-11, -16}, {-9.5, -23.4}, 2.9) |
                      horn({3, -13.5}, {7.5, -19}, {2, -23.8}, 3.1);
  const Shape tail = horn({7, -7}, {11.5, -7}, {12, -12 + 1.5 * wave(motion.phase)}, 1.6);
  const Shape body = melt(roundedBox({-0.5, -8.9}, {18.5, 13.4}, 5.5), horns | tail, 1.2);
  const Drawing head = solid(body, sideEye(breed, {-1.5, -11.6}, 2.4, motion.mood));
  return galloping(withJaws(head, {1, -6.4}, gapeOf(motion) * 0.7), motion);
}

Drawing drawSwift(Breed breed, const Motion& motion) {
  const double beat = wave(motion.phase);
  const Shape wing = horn({}, {2, -7}, {9.5, -9.5}, 3.3);
  const Shape wings = wing.stretched({1, 0.78 + 0.3 * beat}).moved({0.5, -2.5}) |
                      wing.stretched({0.8, -0.55 + 0.1 * beat}).moved({3, 2.5});
  const Shape tail = quill({5, 0}, {13, -2.6 + beat}, 1.8) | quill({5, 0}, {12.5, 2.4 + beat}, 1.8);
  const Shape body = melt(oval({-0.5, 0}, {7, 6}), oval({-4.5, 1}, {6.8, 4.4}), 1.5);
  const Drawing head = solid(body | wings | tail, sideEye(breed, {-1.5, -2.4}, 2.2, motion.mood));
  return withJaws(head, {-1, 2}, gapeOf(motion)).moved({0, -14.5 + 0.8 * beat});
}

}  // namespace talven::art
