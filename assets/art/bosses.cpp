#include <algorithm>

#include "art/faces.h"
#include "art/families.h"

// Each `face` goes through its boss's moods in the order of the frames that the fight plays.
//
// A struck boss repeats its face inside its own mouth, and the camera dives down that chain. So
// every struck face has a plain round mouth, and keeps its other features close enough to fit.
namespace talven::art {
namespace {

// How far a frame is through a range: 0 at `first` and 1 at `last`.
double progress(int frame, int first, int last) {
  return std::clamp(static_cast<double>(frame - first) / (last - first), 0.0, 1.0);
}

// The crying planet, radius 22: a sulky infant.
namespace infant {

constexpr Vec2 eyeAt{13.6, -2.5};
constexpr int frames = 33;
constexpr int heldFrame = 25;

Shape brows(double tilt, double lift) {
  return taper({-3.4, 0}, 1.05, {2.6, 0}, 0.7).turned(tilt).moved({11, -9.8 - lift}).paired();
}

Shape sulking(double awake, double phase) {
  const Eye eye{{5, 5.4}, mix(0.9, 0.3, awake), -17 * awake, 0.5, {0.8 * wave(phase), 0.45}};
  const Shape pout =
      bow(5.6, -3.4 - 0.4 * wave(2 * phase), 1.25) | bow(1.8, -0.8, 0.7).moved({0, 3.6});
  const Shape mouth = pout.moved({0, 8});
  return openEyes(eyeAt, eye) | brows(-20 * awake, awake - 1.5).scaled(mix(0.9, 1.0, awake)) |
         mouth.scaled(mix(0.3, 1.0, awake), {0, 7});
}

// The streams run to where the game's tears begin.
Shape bawling(double force, double phase) {
  const double sob = wave(phase);
  const Shape eye = wincingEye(3.6, 1.15).moved(eyeAt + Vec2{0, -0.4 * sob});
  const Shape stream = teardrop(1.5 * force).moved({15, 2.2 + 3.5 * std::fmod(phase * 2, 1.0)});
  const double height = mix(3.5, 7.4, force) + 0.8 * sob;
  const Shape tongue = disc({2, height - 2}, 3.6 * force).paired();
  const Shape lips = wail(mix(7.0, 9.0, force) - 0.4 * sob, height, 1.6);
  const Shape mouth = lips - (tongue & lips.grown(-1));
  return (eye | stream).paired() | brows(24, 0.5 * sob) | mouth.moved({0, 8});
}

Shape struck(double shock) {
  const Eye eye{.radii = Vec2{5, 5.4} * mix(0.85, 1.06, shock), .pupil = mix(0.4, 0.24, shock)};
  return openEyes(eyeAt + Vec2{-0.4, -1.5 * shock}, eye) |
         brows(20, 1.5 + 1.8 * shock).moved({0, -0.5}) |
         disc({0, mix(9.0, 12.0, shock)}, mix(5.0, 9.3, shock));
}

Shape dazed(double phase) {
  return spiralEye(4.3, 360 * phase, 0.7).moved(eyeAt).paired() | brows(14, 1) |
         wavyLine(6.5, 1, 2, phase, 0.95).moved({0, 8.5});
}

Shape face(int frame) {
  if (frame == 0) return {};
  if (frame < 4) return sulking(progress(frame, 1, 4), 0);
  if (frame <= 9) return sulking(1, progress(frame, 4, 10));
  if (frame <= 12) return bawling(progress(frame, 9, 13), 0);
  if (frame <= 18) return bawling(1, progress(frame, 13, 19));
  if (frame <= 20) return bawling(1 - progress(frame, 18, 21), 0);
  if (frame == 21) return sulking(0.6, 0);
  if (frame <= heldFrame) return struck(progress(frame, 22, heldFrame));
  if (frame <= 30) return dazed(progress(frame, 26, 31));
  return sulking(progress(frame, 29, 33), 0);
}

}  // namespace infant

// The partner's boss, radius 35: a mourner with brimming eyes.
namespace mourner {

constexpr Vec2 eyeAt{16, -5};
constexpr int frames = 26;
constexpr int heldFrame = 25;

Shape lashes(double radius, double from) {
  Shape fan;
  for (int i = 0; i < 3; ++i) {
    fan |= taper(polar(radius, from + 24 * i), 1.1, polar(radius + 4, from + 24 * i - 6), 0.4);
  }
  return fan;
}

// Dark features on a light disc, so these eyes are mostly pupil.
Shape eye(double open, double phase) {
  const double quiver = 0.5 * wave(phase);
  const Shape glints = disc({-2.4, -2 + quiver}, 2.9) | disc({3, 3.2 - quiver}, 1.4);
  const Shape ball = (oval({}, {7.8, 9}) - glints) | lashes(7.8, -52);
  const Shape lid = roundedBox({0, mix(-8.0, -23.0, open)}, {50, 30}, 0).turned(16 * open);
  return carve(ball, lid, 1);
}

Shape weeping(double open, double grief, double phase) {
  const double sob = wave(phase) * grief;
  const Shape brow =
      curve({-7, -3 * grief}, {-1, 1.5}, {7, 2 * grief}, 1.3, 0.6).moved({14, -19 - 0.6 * sob});
  const Shape tear = teardrop(2.3 * grief).moved({17.5, 6 + 6 * phase});
  const Shape mouth = wail(5 + 4.5 * grief - 0.6 * sob, 1.6 + 4.2 * grief + sob, 1 + 1.5 * grief);
  return (eye(open, 2 * phase).moved(eyeAt) | brow.scaled(mix(0.8, 1.0, open)) | tear).paired() |
         mouth.scaled(mix(0.4, 1.0, open)).moved({0, 15});
}

Shape struck(double shock) {
  const Shape eye = disc({}, 5.2).outlined(2) | disc({}, 1.7) | lashes(5, -110).scaled(0.95);
  return eye.moved({16.5, mix(-6.0, -9.5, shock)}).paired() |
         disc({0, 13.5}, mix(8.0, 17.0, shock));
}

Shape face(int frame) {
  if (frame == 0) return {};
  if (frame <= 12) return weeping(progress(frame, 0, 4), progress(frame, 4, 13), 0);
  if (frame <= 21) return weeping(1, 1, (frame - 13) % 6 / 6.0);
  return struck(progress(frame, 22, heldFrame));
}

}  // namespace mourner

// The spike ring, radius 48: a gloating bully with three eyes.
namespace bully {

constexpr int frames = 33;
constexpr int heldFrame = 27;

Shape eyes(Eye eye) {
  const Shape pair = openEyes({21, -12}, eye);
  eye.radii = eye.radii * 0.56;
  eye.lid *= 0.5;
  eye.slant = 0;
  return pair | openEye(eye).moved({0, -31});
}

// A crescent grin, its jaws `gape` apart.
Shape grin(double halfWidth, double depth, double gape) {
  const double top = 7;
  const Shape mouth =
      carve(oval({0, top - 2}, {halfWidth, depth}), oval({0, top - 17}, {halfWidth * 1.7, 20}), 1.5)
          .below(top - 4);
  const double bite = top + depth * 0.47;
  std::vector<Vec2> zigzag;
  for (int i = -5; i <= 5; ++i) {
    zigzag.push_back({i * halfWidth / 4.6, bite + (i % 2 == 0 ? 3.2 : -3.2) - i * i * depth / 64});
  }
  std::vector<Vec2> gap;
  for (const Vec2 p : zigzag) gap.push_back(p + Vec2{0, -gape * 0.4});
  for (auto p = zigzag.rbegin(); p != zigzag.rend(); ++p)
    gap.push_back(*p + Vec2{0, gape * 0.45 + 0.01});
  return mouth - (polygon(gap).grown(1) & mouth.grown(-1.8));
}

Shape gloating(double awake) {
  const double eyesOpen = std::min(awake * 1.8, 1.0);
  const double smile = std::max(awake * 2 - 1, 0.0);
  const Shape glare = eyes({{12, 12}, mix(0.92, 0.36, eyesOpen), -20 * eyesOpen, 0.42, {0, 0.35}});
  return smile > 0 ? glare | grin(mix(14.0, 33.0, smile), mix(14.0, 27.0, smile), 0) : glare;
}

Shape straining(double effort, double shudder) {
  return eyes({{12, 12}, mix(0.36, 0.55, effort), -20 - 8 * effort, 0.3, {shudder * 0.3, 0.6}}) |
         grin(33 + 4 * effort, 27 - 6 * effort, 0).moved({shudder, 0});
}

Shape roaring(double force, double phase) {
  const double shake = wave(phase);
  return eyes({{12.5, 13}, 0.3, -30, 0.22 + 0.04 * shake, {0, 0.1}}).moved({0, -2 * force}) |
         grin(33 - 2 * force, 27 + force * (11 + shake), force * (15 + 2 * shake));
}

Shape struck(double shock) {
  return eyes({.radii = Vec2{11, 12} * mix(0.9, 1.0, shock), .pupil = 0.2}).moved({0, -3 * shock}) |
         disc({0, 22}, mix(13.0, 21.0, shock));
}

Shape dazed(double phase) {
  return spiralEye(10, 360 * phase, 1.6).moved({21, -12}).paired() |
         crossedEye(3.5, 1.5).moved({0, -31}) | wavyLine(20, 2.6, 3, phase, 2).moved({0, 19});
}

Shape face(int frame) {
  if (frame == 0) return {};
  if (frame <= 11) return gloating(progress(frame, 1, 11));
  if (frame <= 13) return straining(progress(frame, 11, 14), 0);
  if (frame <= 16) return straining(1, frame - 15);
  if (frame <= 19) return roaring(progress(frame, 16, 20), 0);
  if (frame <= 23) return roaring(1, progress(frame, 20, 24));
  if (frame <= 25) return roaring(1 - progress(frame, 23, 26), 0);
  if (frame <= heldFrame) return struck(frame - 26);
  if (frame <= 31) return dazed(progress(frame, 28, 32));
  return gloating(0.85);
}

}  // namespace bully

// The twin halves, radius 50: two sleeping masks, one glad and one grieving. They are symmetric,
// since half of each is off the screen.
namespace masks {

constexpr Vec2 eyeAt{23, -8};
constexpr int frames = 10;

// `cheer` is 1 for the glad mask and -1 for the grieving one.
Shape markings(double cheer) {
  if (cheer < 0) {
    const Shape crescent = carve(disc({0, -35}, 7), disc({0, -38.5}, 6), 0.8);
    return crescent | teardrop(3.8).moved({29, 6}).paired();
  }
  Shape sun = disc({0, -35}, 3.8);
  for (int ray = 0; ray < 8; ++ray) sun |= disc(Vec2{0, -35} + polar(7.2, 45 * ray), 1.5);
  return sun | disc({32, 12}, 5).paired();
}

Shape asleep(double cheer) {
  Shape eye = bow(11, 6, 2.7);
  for (int i = -1; i <= 1; ++i) {
    eye |= taper({i * 6.0, 3 - 1.8 * i * i}, 1.8, {i * 8.8, 9 - 2.2 * i * i}, 0.8);
  }
  const Shape brow = bow(7.5, -2.5, 1.8).turned(cheer < 0 ? 20 : 4).moved({22, -23});
  return (eye.turned(cheer < 0 ? 10 : -6).moved(eyeAt) | brow).paired() |
         bow(16, 8 * cheer, 3.2).moved({0, 25});
}

Shape hurt(double cheer, double pain) {
  const Eye eye{{11, 11.5}, 0.55 * (1 - pain) + 0.1, -cheer * 18, mix(0.45, 0.25, pain)};
  const Vec2 size{mix(12.0, 15.0, pain), mix(4.0, 12.0, pain)};
  const Shape mouth = cheer < 0 ? wail(size.x, size.y, 3) : oval({}, size);
  return openEyes(eyeAt, eye) | mouth.moved({0, 25});
}

Shape dying(double cheer, double gone) {
  const Shape eye =
      cheer < 0 ? spiralEye(10.5, 200 * gone, 1.6) : crossedEye(mix(5.0, 8.0, gone), 2.2);
  return eye.moved(eyeAt).paired() | oval({0, 26}, {mix(15.0, 11.0, gone), mix(12.0, 16.0, gone)});
}

Shape face(int frame, double cheer) {
  if (frame == 0) return markings(cheer) | asleep(cheer);
  if (frame <= 5) return markings(cheer) | hurt(cheer, 1 - std::abs(frame - 3) / 2.5);
  return markings(cheer) | dying(cheer, progress(frame, 6, 9));
}

}  // namespace masks

}  // namespace

void drawBosses(Gallery& gallery) {
  for (int frame = 0; frame < infant::frames; ++frame) {
    const double detail = frame == infant::heldFrame ? zoomDetail : closeUpDetail;
    const Shape face = infant::face(frame);
    gallery.add(sprBoss1, face, detail);
    gallery.add(sprBoss1Bg, disc({}, 22) - face, detail);
  }
  for (int frame = 0; frame < mourner::frames; ++frame) {
    const double detail = frame == mourner::heldFrame ? zoomDetail : playDetail;
    gallery.add(sprBossPartner, mourner::face(frame), detail);
  }
  for (int frame = 0; frame < bully::frames; ++frame) {
    gallery.add(sprBoss2, bully::face(frame),
                frame == bully::heldFrame ? closeUpDetail : playDetail);
  }
  for (int frame = 0; frame < masks::frames; ++frame) {
    const double detail = frame == 0 ? closeUpDetail : playDetail;
    gallery.add(sprBoss3_1, masks::face(frame, 1), detail);
    gallery.add(sprBoss3_2, masks::face(frame, -1), detail);
  }
}

}  // namespace talven::art
