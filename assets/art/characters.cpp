#include "art/families.h"
#include "art/poses.h"
#include "foundation/frames.h"
#include "foundation/palette.h"

namespace talven::art {
namespace {

constexpr Look lookM{.hair = Hair::tousled, .hem = 4.8, .scarf = true};
constexpr Look lookF{.hair = Hair::ponytail, .hem = 8.5};
constexpr Look lookM2{.hair = Hair::cap, .hem = 5.8};
constexpr Look lookF2{.hair = Hair::buns, .hem = 9.5};
constexpr Look lookVorlM{.hair = Hair::tousled, .hem = 5.2, .headphones = true};
constexpr Look lookVorlF{.hair = Hair::ponytail, .hem = 7.5, .headphones = true};

Finish finishAt(double detail) { return {.rim = 1.6, .ground = 0, .detail = detail}; }

// Zooms dive into frame 0; the other standing frames and the solo win pose can fill the screen.
double detailOf(int frame) {
  if (frame == 0) return zoomDetail;
  const bool solo = frame >= FRAMEWINSTARTSOLO && frame <= FRAMEWINENDSOLO;
  return frame <= FRAMEPLAYERSTANDEND || solo ? closeUpDetail : playDetail;
}

void addPlay(Gallery& gallery, SpritePair sprites, const Look& look, bool chasing = false) {
  for (int frame = 0; frame <= FRAMEPLAYERCHASESTOPEND; ++frame) {
    const std::optional<Pose> pose = playPose(frame, chasing);
    Finish finish = finishAt(detailOf(frame));
    // In the air there is no ground to cut a somersault off.
    if (frame >= FRAMEPLAYERJUMPSTART && frame <= FRAMEPLAYERJUMPEND) finish.ground = HUGE_VAL;
    addDrawing(gallery, sprites, pose ? drawPerson(look, *pose) : Drawing{}, finish);
  }
}

void addChase(Gallery& gallery, SpritePair sprites, const Look& look) {
  addPlay(gallery, sprites, look, true);
}

// The camera closes in on the walker until the face fills the screen.
void addCutscene(Gallery& gallery, SpritePair sprites, const Look& look) {
  for (int frame = 0; frame < cutsceneFrames; ++frame) {
    const double detail = frame <= FRAMEPLAYERSTANDEND ? detailOf(frame) : closeUpDetail;
    addDrawing(gallery, sprites, drawPerson(look, cutscenePose(frame)), finishAt(detail));
  }
}

void addFall(Gallery& gallery, SpritePair sprites, const Look& look) {
  for (int frame = 0; frame < fallFrames; ++frame) {
    addDrawing(gallery, sprites, drawPerson(look, fallPose(frame)), finishAt(playDetail));
  }
}

}  // namespace

void drawCharacters(Gallery& gallery) {
  addPlay(gallery, {sprPlayerM, sprPlayerMBg}, lookM);
  addPlay(gallery, {sprPlayerF, sprPlayerFBg}, lookF);
  addPlay(gallery, {sprPlayerM2, sprPlayerM2Bg}, lookM2);
  addPlay(gallery, {sprPlayerF2, sprPlayerF2Bg}, lookF2);
  addPlay(gallery, {sprVorlPlayerM, sprVorlPlayerMBg}, lookVorlM);
  addPlay(gallery, {sprVorlPlayerF, sprVorlPlayerFBg}, lookVorlF);
  addChase(gallery, {sprPlayerMChase, sprPlayerMChaseBg}, lookM);
  addChase(gallery, {sprPlayerFChase, sprPlayerFChaseBg}, lookF);
  addChase(gallery, {sprPlayerM2Chase, sprPlayerM2ChaseBg}, lookM2);
  addChase(gallery, {sprPlayerF2Chase, sprPlayerF2ChaseBg}, lookF2);
  addCutscene(gallery, {sprPlayerMCutscene, sprPlayerMCutsceneBg}, lookM);
  addCutscene(gallery, {sprPlayerFCutscene, sprPlayerFCutsceneBg}, lookF);
  addCutscene(gallery, {sprPlayerM2Cutscene, sprPlayerM2CutsceneBg}, lookM2);
  addCutscene(gallery, {sprPlayerF2Cutscene, sprPlayerF2CutsceneBg}, lookF2);
  addFall(gallery, {sprPlayerMFall, sprPlayerMFallBg}, lookM);
  addFall(gallery, {sprPlayerFFall, sprPlayerFFallBg}, lookF);
  // The way back to the story is shown by its hero.
  gallery.add(sprIconMainGame, drawHead(lookM, {}).ink.scaled(2.2).moved({0, 6}));
}

// A face looking out of a planet within a planet.
Frame drawWindowIcon() {
  constexpr Palette palette;
  constexpr Vec2 centre{iconSize / 2.0, iconSize / 2.0};
  const Drawing head =
      drawHead(lookM, {.facing = 0.7}).stretched({2.7, 2.7}).moved(centre + Vec2{0, 9});
  return {{.shape = disc(centre, 63), .color = palette.color1},
          {.shape = disc(centre, 58), .color = palette.colorRed},
          {.shape = head.silhouette.grown(3.5), .color = palette.color1},
          {.shape = head.ink, .color = palette.color2}};
}

}  // namespace talven::art
