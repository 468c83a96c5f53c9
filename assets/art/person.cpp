#include "art/person.h"

#include <algorithm>

namespace talven::art {
namespace {

constexpr double line = 1.6;  // around hair and clothes
constexpr double legLength = 13.4;
constexpr double armLength = 13.6;
constexpr Vec2 middle{0, -32};
// From the hip.
constexpr Vec2 neck{0, -20};

// `side` is -1 for a near limb and 1 for a far one.
Vec2 shoulderOf(const Pose& pose, double side) {
  return {side * mix(5.0, 3.8, pose.facing), -16.5};
}

// A limb without joints, which bows to one side as its ends come closer.
Shape limb(Vec2 from, Vec2 to, double reach, double side, double radius) {
  const double span = length(to - from);
  const double bow = std::sqrt(std::max(reach * reach - span * span, 0.0)) * 0.7;
  const Vec2 pull = mix(from, to, 0.5) + rotate(to - from, -90) * (side * bow / span);
  return curve(from, pull, to, radius, radius * 0.85);
}

Shape leg(const Pose& pose, const Foot& foot, double side) {
  const double toes = mix(side, 1.0, pose.facing);
  const Vec2 socket = pose.hip + rotate({side * 2.9, 0}, pose.lean);
  const Shape shoe = taper({-0.3 * toes, 0}, 2.3, {3 * toes, 0.3}, 2);
  return limb(socket, foot.ankle, legLength, toes, 2.2) |
         shoe.turned(foot.tilt * toes).moved(foot.ankle);
}

Shape arm(const Pose& pose, Vec2 hand, double side) {
  const Vec2 shoulder = shoulderOf(pose, side);
  // Elbows point back; seen from the front, they point down.
  const double elbow = pose.facing > 0.5 ? -1 : -side;
  return limb(shoulder, shoulder + hand, armLength, elbow, 1.75) | disc(shoulder + hand, 2.5);
}

Shape scarfTail(Vec2 breeze) {
  const Vec2 knot{-5, -18.5};
  const Vec2 end = knot + Vec2{-8, 7} + Vec2{breeze.x * 1.3, breeze.y * 2};
  return curve(knot, mix(knot, end, 0.5) + Vec2{-1.5, -2.5 - breeze.y * 0.4}, end, 1.5, 2.6);
}

// With the origin at the hip.
Drawing drawTorso(const Look& look, const Pose& pose) {
  Drawing torso;
  torso.paint(arm(pose, pose.farHand, 1));
  if (look.scarf) torso.paint(scarfTail(pose.breeze));
  const double sway = pose.breeze.x * (look.hem - 3) * 0.07;
  const Shape tunic = polygon({{-2.6, -17},
                               {2.6, -17},
                               {look.hem + sway * 0.4, -1.2},
                               {-look.hem + sway, -1.2 + sway * 0.5}});
  torso.paintHollow(tunic.grown(1.7), line);
  // Zooms begin inside this badge when the figure faces the viewer.
  torso.paint(disc({2.2 * pose.facing, -8.8}, mix(3.3, 2.0, pose.facing)));
  if (look.scarf) torso.paint(capsule({-4.8, -18.2}, {4.8, -18.2}, 2.3));
  torso.paint(arm(pose, pose.nearHand, -1));
  return torso;
}

Shape eye(Eyes eyes, double side) {
  switch (eyes) {
    case Eyes::open: return oval({}, {1.95, 2.9});
    case Eyes::keen: return oval({}, {2, 3}).turned(side * 22).below(-1.4).turned(-side * 22);
    case Eyes::wide: return oval({0, -0.3}, {2.5, 3.4}) - disc({0, 0.4}, 1);
    case Eyes::shut: return stroke({{side * 1.5, -1.7}, {-side * 1.3, 0}, {side * 1.5, 1.7}}, 0.8);
    case Eyes::smiling: return arc({0, 0.9}, 2, 190, 350, 0.85);
  }
  return {};
}

Shape mouth(Mouth kind) {
  switch (kind) {
    case Mouth::smile: return arc({0, -1.9}, 2.3, 50, 130, 0.6);
    case Mouth::grin: return disc({0, -1}, 2.5).below(-0.8).grown(0.4);
    case Mouth::gasp: return oval({0, 0.3}, {1.6, 1.9});
  }
  return {};
}

Shape features(const Pose& pose) {
  const double centre = 5.3 * pose.facing;
  const double apart = mix(4.9, 3.3, pose.facing);
  const Shape farEye = eye(pose.eyes, 1).stretched({mix(1.0, 0.85, pose.facing), 1});
  return eye(pose.eyes, -1).moved({centre - apart, 2}) | farEye.moved({centre + apart, 2}) |
         mouth(pose.mouth).moved({centre * 0.92, 7.1});
}

// The hair that lies on the skull, down to `nape`, with the face left free.
Shape scalp(double facing, double nape) {
  const Shape face = oval({4.2 * facing, 4}, {mix(10.4, 10.0, facing), 9.6});
  return carve(oval({-0.8 * facing, -1.6}, {12.5, 11.4}).above(nape), face, 1);
}

Shape lock(Vec2 root, Vec2 pull, Vec2 tip, double radius) {
  return curve(root, pull, tip, radius, 0.25);
}

void paintTousled(Drawing& head, const Pose& pose) {
  const Vec2 blown = pose.breeze * 0.3;
  const double x = 4 * pose.facing;
  const Shape crest = lock({3, -9.5}, {10, -9.5}, Vec2{13.5, -14} + blown * 0.5, 3.8) |
                      lock({-2, -10}, {3, -12}, Vec2{4, -17} + blown, 3.8) |
                      lock({-6, -8}, {-5, -13}, Vec2{-6.5, -16} + blown, 3.6) |
                      lock({-8, -4}, {-12, -6}, Vec2{-15.5, -9} + blown, 3.4);
  const Shape sideburn = lock({x - 9, -6}, {x - 8, -3}, {x - 9, 0.5}, 2.6);
  head.paintHollow(scalp(pose.facing, 3) | crest | sideburn, line);
}

void paintPonytail(Drawing& head, const Pose& pose) {
  const Vec2 band{-9, -11.5};
  const Vec2 bulge = band + Vec2{-6.5, 0.5} + pose.breeze * 0.3;
  const Vec2 tip = bulge + Vec2{-2.5, 15} + Vec2{pose.breeze.x * 1.5, pose.breeze.y * 2.2};
  const Shape tail = curve(band, mix(band, bulge, 0.5) + Vec2{0, -2.5}, bulge, 1.6, 3.7) |
                     lock(bulge, mix(bulge, tip, 0.5) + Vec2{-2.5, -1.5}, tip, 3.7);
  const double x = 4 * pose.facing;
  const Shape fringe = lock({x, -9.5}, {x - 5, -6}, {x - 9.5, -1}, 3.2);
  head.paintHollow(tail, line);
  head.paintHollow(scalp(pose.facing, 5.5) | fringe, line);
  head.paint(disc(band, 2.3));
}

void paintBeanie(Drawing& head, const Pose& pose) {
  const Vec2 tip = Vec2{-15, -9} + pose.breeze * 0.6;
  const Shape crown =
      melt(oval({0, -5}, {11.8, 10.5}).above(-9.2), curve({-2, -12}, {-10, -17}, tip, 3.2, 0.8), 2);
  Drawing hat;
  hat.paintHollow(crown, line);
  hat.paintHollow(capsule({-11.2, -6.8}, {11.2, -6.8}, 1.7), line);
  hat.paint(disc(tip + Vec2{-2, 2.5} + pose.breeze * 0.3, 3.6));
  head.paint(hat.turned(-12 * pose.facing));
}

void paintBuns(Drawing& head, const Pose& pose) {
  const Vec2 blown = pose.breeze * 0.22;
  const double x = 4.2 * pose.facing;
  head.paintHollow(disc(Vec2{-10.5, -12.5} + blown, 4.6) | disc(Vec2{9.5, -13} + blown, 4.4), line);
  const Shape bob = lock({-9.5, 0}, {-11.5, 7}, Vec2{-14.5, 9} + blown * 2, 3.6);
  const Shape fringe = disc({x - 6.5, -7}, 3.6) | disc({x, -8.2}, 3.4) | disc({x + 5.6, -7}, 3);
  head.paintHollow(scalp(pose.facing, 8) | fringe | (pose.facing > 0.5 ? bob : bob.paired()), line);
}

void paintHeadphones(Drawing& head, double facing) {
  const Vec2 ear{mix(-13.0, -7.0, facing), 2.5};
  const Shape cup = oval(ear, {mix(3.0, 4.6, facing), 5});
  const Shape band = curve(ear, {ear.x - 1, -13}, {0, -14}, 1.3, 1.3);
  const Shape hub = oval(ear, {mix(1.0, 2.2, facing), 2.5});
  head.paint(facing > 0.5 ? cup | band : (cup | band).paired());
  head.cut(facing > 0.5 ? hub : hub.paired());
}

Foot mix(const Foot& from, const Foot& to, double amount) {
  return {art::mix(from.ankle, to.ankle, amount), art::mix(from.tilt, to.tilt, amount)};
}

}  // namespace

Pose mix(const Pose& from, const Pose& to, double amount) {
  Pose pose = amount < 0.5 ? from : to;
  const auto blend = [&](auto... parts) {
    ((pose.*parts = mix(from.*parts, to.*parts, amount)), ...);
  };
  blend(&Pose::hip, &Pose::lean, &Pose::nod, &Pose::facing, &Pose::nearFoot, &Pose::farFoot,
        &Pose::nearHand, &Pose::farHand, &Pose::breeze, &Pose::spin, &Pose::stretch, &Pose::shift);
  return pose;
}

Vec2 farHandAt(const Pose& pose, Vec2 point) {
  return rotate(point - pose.hip, -pose.lean) - shoulderOf(pose, 1);
}

Drawing drawHead(const Look& look, const Pose& pose) {
  Drawing head;
  head.paint(oval({}, {12.6, 11.6}));
  switch (look.hair) {
    case Hair::tousled: paintTousled(head, pose); break;
    case Hair::ponytail: paintPonytail(head, pose); break;
    case Hair::beanie: paintBeanie(head, pose); break;
    case Hair::buns: paintBuns(head, pose); break;
  }
  if (look.headphones) paintHeadphones(head, pose.facing);
  head.cut(features(pose));
  return head;
}

Drawing drawPerson(const Look& look, const Pose& pose) {
  Drawing upper = drawTorso(look, pose);
  upper.paint(
      drawHead(look, pose).moved(neck + Vec2{0.5 * pose.facing, -11}).turned(pose.nod, neck));

  Drawing person;
  person.paint(leg(pose, pose.farFoot, 1) | leg(pose, pose.nearFoot, -1));
  person.paint(upper.turned(pose.lean).moved(pose.hip));
  person = person.turned(pose.spin, middle).squashed(pose.stretch).moved(pose.shift);
  return pose.upsideDown ? person.stretched({1, -1}, middle) : person;
}

}  // namespace talven::art
