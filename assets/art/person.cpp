/*
 * Turns a look and a pose into a figure in ink and fill, painted from back to front. The legs go
 * down first. The torso is built round the hip, takes the head at its neck, and is then leaned and
 * moved to where the hip is. Spin, stretch, shift and the flip act on the finished figure, in that
 * order. Poses can also be blended here, and the head drawn alone.
 */
#include "art/person.h"

#include <algorithm>

namespace talven::art {
namespace {

constexpr double line = 2.4;     // around clothes
constexpr double parting = 1.3;  // of fill, between the hair and the face
constexpr double legLength = 12.9;
constexpr double armLength = 13.6;
constexpr Vec2 middle{0, -32};
// From the hip.
constexpr Vec2 neck{0, -20};

// `side` is -1 for a near limb and 1 for a far one.
Vec2 shoulderOf(const Pose& pose, double side) {
  return {side * mix(5.4, 4.4, pose.facing), -16.5};
}

// A limb without joints, which bows to one side as its ends come closer.
Shape limb(Vec2 from, Vec2 to, double reach, double side, double radius) {
  const double span = length(to - from);
  // This is 0.7 of the missing side of a right triangle: a reach of 13 over a span of 5 leaves 12,
  // so the pull point lies 8.4 off the middle. Past its reach the limb is simply straight, thanks
  // to the `max`. The ends must not coincide, since the next line divides by the span.
  const double bow = std::sqrt(std::max(reach * reach - span * span, 0.0)) * 0.7;
  const Vec2 pull = mix(from, to, 0.5) + rotate(to - from, -90) * (side * bow / span);
  return curve(from, pull, to, radius, radius * 0.85);
}

Shape leg(const Pose& pose, const Foot& foot, double side) {
  // Toward the viewer the toes point outward, -1 and 1; in profile both point right. In between,
  // the near shoe shortens to nothing at 0.5 and grows out again on the other side.
  const double toes = mix(side, 1.0, pose.facing);
  // The legs are drawn outside the torso, so the socket has to follow the lean by itself to stay
  // under the tunic. The ankles do not lean.
  const Vec2 socket = pose.hip + rotate({side * 3.3, 0}, pose.lean);
  const Shape shoe = taper({-0.3 * toes, -0.3}, 2.6, {3.2 * toes, 0}, 2.3);
  return limb(socket, foot.ankle, legLength, toes, 2.7) |
         shoe.turned(foot.tilt * toes).moved(foot.ankle);
}

Shape arm(const Pose& pose, Vec2 hand, double side) {
  const Vec2 shoulder = shoulderOf(pose, side);
  // Elbows point back; seen from the front, they point down.
  const double elbow = pose.facing > 0.5 ? -1 : -side;
  return limb(shoulder, shoulder + hand, armLength, elbow, 2.1) | disc(shoulder + hand, 2.8);
}

Shape scarfTail(Vec2 breeze) {
  const Vec2 knot{-4.5, -18};
  const Vec2 end = knot + Vec2{-9.5, 5.5} + breeze * 1.3;
  const Vec2 pull = mix(knot, end, 0.5) + Vec2{-1, -2.5 - breeze.y * 0.9};
  const Vec2 along = (end - pull) / length(end - pull);
  // A wedge that widens outward from just inside the tip, which leaves the tail forked.
  const Shape notch = taper(end - along * 0.8, 0.2, end + along * 4, 3.6);
  return carve(curve(knot, pull, end, 1.2, 2.9), notch, 0.8);
}

// With the origin at the hip.
Drawing drawTorso(const Look& look, const Pose& pose) {
  Drawing torso;
  const Shape nearArm = arm(pose, pose.nearHand, -1);
  // The near arm is painted behind the tunic either way. It is painted again in front unless the
  // hand is out past 11 units, where the tunic should cover the shoulder.
  const bool flungOut = pose.nearHand.x < -11;
  torso.paint(arm(pose, pose.farHand, 1) | nearArm);
  if (look.scarf) torso.paint(scarfTail(pose.breeze));
  // A wide hem sways more: at 5, a breeze of -5 gives -0.7. The left corner takes all of it and
  // the right one 0.4.
  const double sway = pose.breeze.x * (look.hem - 3) * 0.07;
  const Shape tunic = polygon(
      {{-2.6, -17}, {2.6, -17}, {look.hem + sway * 0.4, -2}, {-look.hem + sway, -2 + sway * 0.5}});
  torso.paintHollow(tunic.grown(2.2), line);
  // Zooms begin inside this badge when the figure faces the viewer.
  torso.paint(disc({2.2 * pose.facing, -8.8}, mix(3.3, 1.9, pose.facing)));
  if (look.scarf) torso.paint(capsule({-4.8, -18.2}, {4.8, -18.2}, 2.3));
  if (!flungOut) torso.paint(nearArm);
  return torso;
}

Shape eye(Eyes eyes, double side) {
  switch (eyes) {
    case Eyes::open: return oval({}, {1.95, 2.9});
    // The oval is turned, cut flat and turned back, so that the cut slants while the eye stays
    // upright.
    case Eyes::keen: return oval({}, {2, 3}).turned(side * 10).below(-1.7).turned(-side * 10);

    case Eyes::shut: return stroke({{side * 1.5, -1.7}, {-side * 1.3, 0}, {side * 1.5, 1.7}}, 0.8);
    case Eyes::smiling: return arc({0, 1}, 1.9, 195, 345, 0.8);
  }
  return {};
}

Shape mouth(Mouth kind) {
  switch (kind) {
    case Mouth::smile: return arc({0, -1.9}, 2.3, 50, 130, 0.6);
    case Mouth::grin: return disc({0, -1}, 2.2).below(-0.8).grown(0.4);
    case Mouth::gasp: return oval({0, 0}, {1.4, 1.5});
  }
  return {};
}

Shape features(const Pose& pose) {
  // Turning the head slides the face right and draws the eyes together: they sit at -4.9 and 4.9
  // from the front, and at 2 and 8.6 in profile.
  const double centre = 5.3 * pose.facing;
  const double apart = mix(4.9, 3.3, pose.facing);
  const Shape farEye = eye(pose.eyes, 1).stretched({mix(1.0, 0.85, pose.facing), 1});
  return eye(pose.eyes, -1).moved({centre - apart, 2}) | farEye.moved({centre + apart, 2}) |
         mouth(pose.mouth).moved({centre * 0.92, 7.1});
}

// The head is this with a line around it.
Shape skull() { return oval({-0.4, -1.3}, {11.6, 10.7}); }

// Hair on the skull and in `tufts`. It is solid, so that the head stands out at play size.
void paintHair(Drawing& head, double facing, const Shape& tufts, const Shape& fringe) {
  const Shape mass = melt(skull(), tufts, 0.8);
  const Shape face =
      oval({4.4 * facing, 3.6}, {mix(10.0, 9.6, facing), 9.4}) | oval({0, 10.5}, {10.5, 5.5});
  head.paint(mass.grown(line));
  // The fringe joins after the face is carved out, or it would be carved away too. The mass trims
  // it to the head's outline.
  const Shape hair = carve(mass, face, 1.5) | (fringe & mass);
  // Hair and face are both ink at this point. Cutting the strip of hair within `parting` of the
  // bare face leaves a line of fill between them.
  head.cut(hair & (face - hair).grown(parting));
}

Shape lock(Vec2 root, Vec2 pull, Vec2 tip, double radius) {
  return curve(root, pull, tip, radius, 0.25);
}

void paintTousled(Drawing& head, const Pose& pose) {
  const Vec2 blown = pose.breeze * 0.3;
  // The breeze moves the tips alone, so the roots stay on the skull.
  const Shape crest = lock({5, -7.5}, {9.5, -12.5}, Vec2{4.5, -16.5} + blown, 4.4) |
                      lock({-0.5, -8.5}, {-1.5, -14}, Vec2{-7, -15.5} + blown, 4.8) |
                      lock({-6, -5.5}, {-10, -10}, Vec2{-15, -9.5} + blown, 4.8) |
                      lock({-8, -1.5}, {-11, 0.5}, Vec2{-15.5, -0.5} + blown, 3.8);
  const Shape fringe =
      lock({-6, -8.4}, {-5, -4.5}, {-1.6, -3.6}, 3) | lock({0, -8.8}, {2, -4.8}, {5.5, -3.3}, 3);
  paintHair(head, pose.facing, crest,
            fringe.moved({5 * pose.facing - 1, -0.6 * (1 - pose.facing)}));
}

void paintPonytail(Drawing& head, const Pose& pose) {
  const Vec2 band{-9, -11.5};
  const Vec2 bulge = band + Vec2{-7, 0} + pose.breeze * 0.3;
  const Vec2 tip = bulge + Vec2{-2, 13} + Vec2{pose.breeze.x * 1.5, pose.breeze.y * 2.2};
  const Shape tail = curve(band, mix(band, bulge, 0.5) + Vec2{0, -2.5}, bulge, 1.6, 3.7) |
                     lock(bulge, mix(bulge, tip, 0.5) + Vec2{-2.5, -1.5}, tip, 3.7);
  const Shape fringe = disc({-8, -13}, 11.4) | disc({10.5, -11.5}, 8.6);
  head.paint(tail.grown(line * 0.7));
  paintHair(head, pose.facing, {}, fringe.moved({4.4 * pose.facing + 1, -0.4}));
  // Cut last, because the hair's ink would fill the hole again.
  head.cut(disc(band, 1.9));
}

void paintCap(Drawing& head, const Pose& pose) {
  const Shape tuft = lock({-9, -2}, {-10.5, 3}, Vec2{-13.5, 4.5} + pose.breeze * 0.3, 3.2);
  const bool sideways = pose.facing > 0.5;
  head.paint(oval({}, {13.4, 11.8}));
  head.paint((sideways ? tuft : tuft.moved({-1.5, -1}).paired()).grown(line));
  // Built apart so that crown, peak and button tilt as one, 8 degrees in profile. Laid over the
  // head, it also replaces the ink beneath the crown with fill.
  Drawing cap;
  cap.paintHollow(oval({0, -5.5}, {11.2, 9}).above(-6.3).grown(0.5), line);
  cap.paint(curve({2, -5.4}, {12, -7}, {19.5, -4.6 + pose.breeze.y * 0.15}, 1.6, 1.9));
  cap.paint(disc({0, -17}, 1.9) | curve({0.5, -15}, {4.5, -12}, {4.5, -6}, 0.7, 0.7));
  head.paint(cap.turned(-8 * pose.facing));
}

void paintBuns(Drawing& head, const Pose& pose) {
  const Vec2 blown = pose.breeze * 0.22;

  // The buns come first, so that the hair's ink closes over their lower edges.
  head.paintHollow(disc(Vec2{-10.5, -12.5} + blown, 4.6) | disc(Vec2{9.5, -13} + blown, 4.4), line);
  const Shape bob =
      lock({-10.8 + pose.facing, -1}, {-11.5, 6}, Vec2{-14, 7.5} + blown, 2.3 + 1.3 * pose.facing);
  const Shape fringe = disc({6, -8.6}, 6.2).paired().moved({4.6 * pose.facing, 0});
  paintHair(head, pose.facing, pose.facing > 0.5 ? bob : bob.paired(), fringe);
}

void paintHeadphones(Drawing& head, double facing) {
  const Vec2 ear{mix(-13.0, -7.0, facing), 2.5};
  const Shape cup = oval(ear, {mix(3.0, 4.6, facing), 5});
  const Shape band = curve(ear, {ear.x - 1, -13}, {0, -13.2}, 1.3, 1.1);
  const Shape hub = oval(ear, {mix(1.0, 2.2, facing), 2.5});
  // In profile one cup shows; from the front the pair does, and the mirrored bands meet at the
  // top.
  head.paint(facing > 0.5 ? cup | band : (cup | band).paired());
  head.cut(facing > 0.5 ? hub : hub.paired());
}

Foot mix(const Foot& from, const Foot& to, double amount) {
  // A plain `mix` would find this overload and stop, and two numbers give the lookup nowhere else
  // to go, hence `art::`. For the same reason, functions in this unnamed namespace that mix
  // numbers must stand above this one.
  return {art::mix(from.ankle, to.ankle, amount), art::mix(from.tilt, to.tilt, amount)};
}

}  // namespace

Pose mix(const Pose& from, const Pose& to, double amount) {
  // Whatever is not listed below, the eyes, the mouth and the flip, comes whole from one side, and
  // from `to` at exactly 0.5. A new field of Pose must join the list to move smoothly.
  Pose pose = amount < 0.5 ? from : to;
  const auto blend = [&](auto... parts) {
    ((pose.*parts = mix(from.*parts, to.*parts, amount)), ...);
  };
  blend(&Pose::hip, &Pose::lean, &Pose::nod, &Pose::facing, &Pose::nearFoot, &Pose::farFoot,
        &Pose::nearHand, &Pose::farHand, &Pose::breeze, &Pose::spin, &Pose::stretch, &Pose::shift);
  return pose;
}

Vec2 farHandAt(const Pose& pose, Vec2 point) {
  // Undoes the hip's move and then the lean, the reverse of how the torso is placed, and measures
  // from the far shoulder. Spin, stretch, shift and the flip are not undone.
  return rotate(point - pose.hip, -pose.lean) - shoulderOf(pose, 1);
}

Drawing drawHead(const Look& look, const Pose& pose) {
  Drawing head;

  switch (look.hair) {
    case Hair::tousled: paintTousled(head, pose); break;
    case Hair::ponytail: paintPonytail(head, pose); break;
    case Hair::cap: paintCap(head, pose); break;
    case Hair::buns: paintBuns(head, pose); break;
  }
  if (look.headphones) paintHeadphones(head, pose.facing);
  // Cut last, since ink painted afterwards would fill the eyes and mouth.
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
  // Flipping about y -32 sends the feet from 0 to -64, so the figure keeps its place.
  return pose.upsideDown ? person.stretched({1, -1}, middle) : person;
}

}  // namespace talven::art
