/*
 * Turns a frame number into a pose for play, for cutscenes and for falling. The dig and the jump
 * blend a few held poses, such as a crouch and a tuck, and throw them about; standing, running,
 * walking and the rest are computed from a phase that goes round a loop. Nothing is remembered
 * between calls, so frames can be asked for in any order.
 */
#include "art/poses.h"

#include <array>
#include <span>

#include "foundation/frames.h"

namespace talven::art {
namespace {

// The frame that counts as phase 0 of the run, when the near foot lands in front at the stride's
// first key.
constexpr int runFootfall = 42;
// A double, so that dividing a count of frames by it keeps the fraction.
constexpr double runFrames = FRAMEPLAYERRUNEND - FRAMEPLAYERRUNSTART + 1;
constexpr int walkFootfall = 15;
constexpr double walkFrames = cutsceneFrames - FRAMEPLAYERSTANDEND - 1;

// How far round a loop of frames one of them is.
double phaseIn(int frame, int first, int last) {
  // The last frame stops one step short of 1, so that a loop does not show its start twice: from
  // 10 to 19, frame 10 gives 0 and frame 19 gives 0.9.
  return static_cast<double>(frame - first) / (last - first + 1);
}

// A point on the closed path through evenly timed keys.
Foot alongLoop(std::span<const Foot> keys, double phase) {
  // Taking off the floor wraps a phase from outside the loop, even a negative one: with 7 keys,
  // -0.25 becomes 0.75 and then 5.25, a quarter of the way from key 5 to key 6. The modulo below
  // leads the last key back to the first.
  const double at = (phase - std::floor(phase)) * std::ssize(keys);
  const Foot& from = keys[static_cast<std::size_t>(at) % keys.size()];
  const Foot& to = keys[(static_cast<std::size_t>(at) + 1) % keys.size()];
  const double amount = at - std::floor(at);
  return {mix(from.ankle, to.ankle, amount), mix(from.tilt, to.tilt, amount)};
}

// Frame 0 is the rig at rest, which puts the eye where the zooms expect it.
Pose stand(int frame) {
  const double phase = phaseIn(frame, 0, FRAMEPLAYERSTANDEND);
  // Rises from 0 at frame 0 to 1 in mid-loop and falls back. Whatever moves here must be 0 at
  // phase 0 to keep the first frame at rest.
  const double breath = (1 - wave(phase + 0.25)) / 2;
  Pose pose;
  pose.stretch = 1 + 0.03 * breath;
  pose.nod = -3.5 * breath;
  pose.nearHand += Vec2{-1.4, -0.6} * breath;
  pose.farHand += Vec2{1.4, -0.6} * breath;
  pose.breeze = {-1.2 * breath, 0.7 * wave(phase)};
  return pose;
}

Pose crouch() {
  // Fields left out keep the values of the rig at rest. Here those are the feet, so the body sinks
  // over planted feet.
  return {.hip = {-3, -9},
          .lean = 26,
          .nod = 4,
          .nearHand = {-9, 7},
          .farHand = {-6, 8},
          .breeze = {0, -2},
          .eyes = Eyes::keen,
          .stretch = 0.92};
}

// Straight as an arrow.
Pose streak() {
  return {.nod = -8,
          .nearFoot = {{-3, -2.3}, 60},
          .farFoot = {{1.5, -3}, 55},
          .nearHand = {-7, 11.5},
          .farHand = {6, 12},
          .breeze = {2, 2},
          .eyes = Eyes::keen,
          .stretch = 1.12};
}

Pose tuck() {
  return {.hip = {-5, -18},
          .lean = 20,
          .nod = 14,
          .nearFoot = {{-1, -8}, 35},
          .farFoot = {{6, -11}, 15},
          .nearHand = {11, 7},
          .farHand = {9, 7},
          .breeze = {-4, -3},
          .eyes = Eyes::shut};
}

// Arms flung up, coming down on the feet.
Pose alight() {
  return {.nod = 4,
          .nearFoot = {{-5, -3}, 30},
          .farFoot = {{6, -6}, 15},
          .nearHand = {-14, -4},
          .farHand = {14.5, -4.5},
          .breeze = {-2, -5},
          .mouth = Mouth::grin};
}

Pose thrown(Pose pose, double spin, Vec2 shift, double stretch = 1) {
  // These replace the pose's own values. A streak's stretch of 1.12 is lost unless it is passed in
  // again.
  pose.spin = spin;
  pose.shift = shift;
  pose.stretch = stretch;
  return pose;
}

// A dive into the ground, and out of it again on the other side.
std::optional<Pose> dig(int frame) {
  Pose diver = streak();
  diver.eyes = Eyes::shut;
  // The frame range sets the length: one entry too many does not compile, and one too few leaves
  // an empty pose at the end. The diver goes down head first at 180 degrees and comes up at 0; the
  // empty frame between hides the switch.
  const std::array<std::optional<Pose>, FRAMEPLAYERDIGEND - FRAMEPLAYERDIGSTART + 1> poses{
      crouch(),
      thrown(mix(streak(), tuck(), 0.3), 42, {-3, -5}),
      thrown(tuck(), 105, {-2, -2}),
      thrown(mix(diver, tuck(), 0.3), 162, {0, 9}, 1.1),
      thrown(diver, 180, {0, 30}, 1.2),
      thrown(diver, 180, {0, 56}, 1.2),
      std::nullopt,
      thrown(diver, 0, {0, 50}, 1.2),
      thrown(streak(), 0, {0, 22}, 1.2),
      thrown(mix(streak(), alight(), 0.55), 0, {0, -2}, 1.08),
      thrown(alight(), 0, {0, -4}),
      thrown(mix(alight(), crouch(), 0.45), 0, {0, 1.5}, 0.88),
      mix(stand(0), crouch(), 0.2),
  };
  return poses.at(frame - FRAMEPLAYERDIGSTART);
}

// Take-off, one somersault, and ready to land.
Pose jump(int frame) {
  constexpr std::array<double, 16> spin{0,   3,   10,  26,  55,  95,  140, 185,
                                        230, 272, 308, 335, 351, 358, 360, 360};
  // The share of the tuck in each frame. It is 1 from the sixth frame to the tenth, while the body
  // turns fastest.
  constexpr std::array<double, 16> curl{0, 0, 0.15, 0.45, 0.8, 1, 1, 1,
                                        1, 1, 0.8,  0.5,  0.2, 0, 0, 0};
  const int i = frame - FRAMEPLAYERJUMPSTART;
  // The base pose changes at the eighth frame, where the spin reaches 185. The curl is 1 there, so
  // the tuck hides the change.
  Pose pose = mix(spin.at(i) < 180 ? streak() : alight(), tuck(), curl.at(i));
  // Set after the blend, which would otherwise leave the spin of the two held poses, 0.
  pose.spin = spin.at(i);
  pose.breeze.y += wave(i / 4.0) * 0.7;
  pose.shift.y = -3 - 3 * curl.at(i);
  return pose;
}

Pose run(int frame, bool chasing) {
  // The foot lands in front, passes back under the body and pushes off by the third key; the other
  // four carry it forward through the air.
  constexpr std::array<Foot, 7> stride{{{{7, -2.4}, -8},
                                        {{-1, -2.3}, 0},
                                        {{-10, -4.5}, 50},
                                        {{-14, -12}, 105},
                                        {{-6, -10}, 80},
                                        {{6, -10}, 25},
                                        {{13, -8}, -30}}};
  const double phase = (frame - runFootfall) / runFrames;
  // Two bounces a loop, one for each foot.
  const double bounce = wave(2 * phase);
  // The hands move with the swing and rise with its square, so they lift at both ends: the near
  // one goes from (13, 4.5) through (1.5, 8) to (-10, 4.5).
  const double swing = wave(phase + 0.33);
  Pose pose{.hip = {-1, -15.6 + 2 * bounce},
            .lean = 13 + 2 * bounce,
            .nod = -7 + 3 * wave(2 * phase - 0.15),
            .nearFoot = alongLoop(stride, phase),
            .farFoot = alongLoop(stride, phase + 0.5),
            .nearHand = {1.5 - 11.5 * swing, 8 - 3.5 * swing * swing},
            .farHand = {-2 + 13 * swing, 8 - 3 * swing * swing},
            .breeze = {-5.5, -4 + 1.6 * wave(2 * phase - 0.3)},
            .stretch = 1 - 0.025 * bounce};
  if (chasing) {
    pose.lean += 7;
    // Tips the head back by more than the added lean, so that it stays up while the body drops
    // forward.
    pose.nod -= 9;
    pose.nearHand = {15.5 + 1.5 * swing, 5.5 + swing};
    pose.farHand = {16 - 1.5 * swing, -3 - swing};
    pose.mouth = Mouth::grin;
  }
  return pose;
}

// Afloat and facing the viewer. The frames differ only at the loose ends: the title card shows
// them in any order, and zooms rely on the badge and the forehead staying where they are.
Pose rejoice(double phase) {
  const double flutter = wave(phase);
  return {.hip = {-0.5, -19},
          .facing = 0,
          .nearFoot = {{-7, -6.4 + 0.4 * flutter}, 20},
          .farFoot = {{8.5, -7.8 - 0.4 * flutter}, 5},
          .nearHand = {-14.5, -6 + flutter},
          .farHand = {14.5, -6 - flutter},
          .breeze = {-1.5 + 0.5 * flutter, -0.3 + wave(phase + 0.3)},
          .eyes = Eyes::smiling,
          .mouth = Mouth::grin};
}

// Swinging from a partner's hand, which is at (31.5, -32).
Pose dance(double phase) {
  constexpr Vec2 clasp{30.5, -32};
  const double flutter = wave(phase);
  Pose pose{.hip = {15, -17},
            .lean = -17,
            .nod = 3 + flutter,
            .nearFoot = {{7, -7 + flutter}, 65},
            .farFoot = {{22, -4.5}, 20},
            .nearHand = {-11.5, 7 + flutter},
            .breeze = {-3.5, -2.5 + wave(phase + 0.3)},
            .eyes = Eyes::smiling,
            .mouth = Mouth::grin};
  // Comes after the hip and the lean, which it is worked out from. The pose must keep clear of
  // spin, stretch and shift, or the hand would leave the clasp.
  pose.farHand = farHandAt(pose, clasp);
  return pose;
}

}  // namespace

std::optional<Pose> playPose(int frame, bool chasing) {
  // The tests look at the end of each range and count on the earlier ones to have taken the lower
  // frames, so they must stay in the order of the frame constants. Whatever is left is the skid.
  if (frame <= FRAMEPLAYERSTANDEND) return stand(frame);
  if (frame <= FRAMEPLAYERDIGEND) return dig(frame);
  if (frame <= FRAMEPLAYERJUMPEND) return jump(frame);
  if (frame <= FRAMEPLAYERRUNEND) return run(frame, chasing);
  if (frame <= FRAMEWINENDSOLO) return rejoice(phaseIn(frame, FRAMEWINSTARTSOLO, FRAMEWINENDSOLO));
  if (frame <= FRAMEWINENDDUET) return dance(phaseIn(frame, FRAMEWINSTARTDUET, FRAMEWINENDDUET));
  if (frame <= FRAMEWINENDINVERT) {
    Pose pose = dance(phaseIn(frame, FRAMEWINSTARTINVERT, FRAMEWINENDINVERT));
    // The flip is about y -32, which is also the height of the clasp, so the far hand stays where
    // it was.
    pose.upsideDown = true;
    return pose;
  }
  if (frame <= FRAMEPLAYERCHASESTARTEND) {
    // Leads into the run, which takes over at the same distance from its own start.
    const Pose running = run(frame - FRAMEPLAYERCHASESTART + FRAMEPLAYERRUNSTART, chasing);
    // The added 1 makes the last frame the run in full: four frames would blend by 0.25, 0.5, 0.75
    // and 1.
    return mix(stand(0), running,
               phaseIn(frame + 1, FRAMEPLAYERCHASESTART, FRAMEPLAYERCHASESTARTEND));
  }
  // Starts from the footfall, with the near foot out in front, and leans the torso back against
  // it.
  Pose skid = run(runFootfall, chasing);
  skid.lean = -12;
  // Nothing is added to the frame here, so the first one is the whole skid.
  return mix(skid, stand(2), phaseIn(frame, FRAMEPLAYERCHASESTOP, FRAMEPLAYERCHASESTOPEND));
}

Pose cutscenePose(int frame) {
  if (frame <= FRAMEPLAYERSTANDEND) return stand(frame);
  // The first four keys keep the foot at or near the ground. The far foot is half a loop away,
  // which is four keys, so at each key one foot is down.
  constexpr std::array<Foot, 8> stride{{{{9, -2.9}, -20},
                                        {{5, -2.3}, 0},
                                        {{0, -2.3}, 0},
                                        {{-5, -2.3}, 0},
                                        {{-9.5, -4}, 38},
                                        {{-7, -6.5}, 55},
                                        {{0, -6}, 25},
                                        {{7, -5}, -10}}};
  const double phase = (frame - walkFootfall) / walkFrames;
  // The quarter turn sets arms against legs: at phase 0 the near foot is forward at 9 and the near
  // hand back at -7.5.
  const double swing = wave(phase + 0.25);
  return {.hip = {0, -14.8 + 0.9 * wave(2 * phase + 0.15)},
          .lean = 3,
          .nod = -2 + 1.5 * wave(2 * phase),
          .nearFoot = alongLoop(stride, phase),
          .farFoot = alongLoop(stride, phase + 0.5),
          .nearHand = {-1 - 6.5 * swing, 12.4 - 1.5 * swing * swing},
          .farHand = {1 + 6.5 * swing, 12.4 - 1.8 * swing * swing},
          .breeze = {-1.8, -1 + 0.8 * wave(2 * phase - 0.2)}};
}

Pose fallPose(int frame) {
  const double phase = phaseIn(frame, 0, fallFrames - 1);
  // Goes once round a circle in each loop. The near foot and far hand follow it while the other
  // two go against it, so the limbs thrash in turn.
  const Vec2 paddle = polar(3.2, 360 * phase);
  return {.hip = {0, -18.5},
          .lean = -7 + 2 * wave(phase),
          .nod = 9,
          .nearFoot = {Vec2{-7, -9.5} + paddle, 45},
          .farFoot = {Vec2{8, -9.5} - paddle, 15},
          .nearHand = Vec2{-14.5, 3} - paddle * 0.8,
          .farHand = Vec2{14, -4} + paddle * 0.8,
          .breeze = {-3 + wave(2 * phase), -8},
          .eyes = Eyes::shut,
          .mouth = Mouth::gasp};
}

}  // namespace talven::art
