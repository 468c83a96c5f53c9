/*
 * Walks a character from one core's world to the door of the next, or into the phantom. After a
 * start delay, stepScene handles the door, the camera and colour flips, and stepCharacter then
 * moves the character, whose position drives both door and camera. Reaching the door switches act_
 * to the title card and its clock, and meeting the phantom switches it to a last zoom; both end in
 * rmGame. set_ is shared by the door, the rain, the character and the camera.
 */
#include "screens/cutscene/cutscene.h"

#include "foundation/controls.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

// Ticks before the end of the start delay.
constexpr double rainLead = 30;
constexpr double fadeInLead = 10;

// Ticks after the title card comes up.
constexpr double stingTime = -6;
constexpr double titleStopTime = 90;
constexpr double titleExitTime = 100;

// Heights above the floor at which the camera dives into the character.
constexpr double headHeight = 90;
constexpr double chestHeight = 64;

// How far the first scene's camera looks below its floor.
constexpr double floorPeek = 8;

struct Shot {
  Vec2 centre;
  double width = 0;
};

// Closes in on the head of a character who stands in the door, as `k` goes from 0 to 1.
Shot doorShot(const ScreenModel& screen, const CutsceneSet& set, double k) {
  const Vec2 head{set.upper.dX + 1, set.upper.dY - headHeight};
  // At k 0 this is the whole screen, and at 1 a point at the head, with width 0.
  return {screen.centre() + (head - screen.centre()) * k, (1 - k) * screen.rw};
}

// Pans down to the partner's world for half of the way, and then closes in on the door there.
Shot descendingShot(const ScreenModel& screen, const CutsceneSet& set, double progress) {
  const double peek = floorPeek * (1 - progress);
  // Twice the progress brings the view one full screen height down at the halfway mark.
  if (progress < 0.5)
    return {screen.centre() + Vec2{0, 2 * progress * screen.rh + peek}, screen.rw};
  const double k = 2 * progress - 1;
  const double half = screen.rh / 2;
  Shot shot = doorShot(screen, set, k);
  // Replaces the height from doorShot. It starts at 3 * half, where the pan ended, and stops
  // headHeight short of two screens: leaving out the peek, with rh 480 it goes from 720 to 870.
  shot.centre.y = 3 * half + std::min(half * k, half - headHeight) + peek;
  return shot;
}

// Narrows on the character and the phantom as they meet.
Shot phantomShot(const ScreenModel& screen, const CutsceneSet& set, double x) {
  const double middle = screen.rw / 2;
  const double k = (x - set.startX) / (middle - set.startX);
  // The width is four times the distance left: 400 at 100 pixels from the middle, and held at 256
  // from 64 pixels on. The view rises by chestHeight meanwhile, to end on meetingPoint.
  return {screen.centre() - Vec2{0, chestHeight * k},
          std::clamp((middle - x) * 4, 256.0, screen.rw)};
}

Vec2 meetingPoint(const ScreenModel& screen) { return screen.centre() - Vec2{0, chestHeight}; }

}  // namespace

objCutscene::objCutscene(Game& game)
    : set_(game.screen, game.core), door_(game), rain_(game.screen, game.core), charObj_(set_) {
  game.stage.background = set_.ground(game.palette);
  // The same offset as descendingShot has at progress 0, so the view doesn't jump when placeCamera
  // takes over.
  if (set_.scene == LVLCLASSIC) game.stage.view.pos.y = floorPeek;
  stopMusic(game);
}

void objCutscene::step(Game& game) {
  // The title card can't be left early, as escape and backspace are read below this.
  if (act_ == Act::showingTitle) return stepTitle(game);
  if (game.input.released(Key::escape) || game.input.released(Key::backspace)) {
    stopAllAudio(game);
    return gotoRoom(game, rmHome);
  }
  if (act_ == Act::enteringFinal) return zoomIntoFinal(game);

  if (startDelay_ < rainLead) stepRain(game);
  if (startDelay_ > 0) {
    startDelay_ -= game.gameSpeed;
    if (startDelay_ <= 0) playMusic(game);
  } else {
    stepScene(game);
  }
  // act_ is tested again because stepScene may just have entered the door and ended the walk.
  if (act_ == Act::walking && startDelay_ <= 0) stepCharacter(game);
}

void objCutscene::stepRain(Game& game) {
  // During the delay the song hasn't started, so silence counts as its end only afterwards. Drops
  // already in the air go on falling.
  const bool songComplete = startDelay_ <= 0 && !isMusicPlaying(game);
  if (!songComplete) rain_.spawn(game);
  rain_.fall(game, set_, door_);
}

void objCutscene::stepScene(Game& game) {
  if (charObj_.x() < set_.startX) return;
  if (!set_.phantom()) stepDoor(game);
  placeCamera(game);
  if (isAtDoor(game)) return enterDoor(game);
  if (checkActionPressed(game)) flipColors(game);
  // The shake acts on the view that placeCamera has just framed, so it has to come after it.
  shakeScreen(game, game.stage.view.pos);
}

void objCutscene::stepDoor(Game& game) {
  if (set_.charStarted) return door_.step(game, set_, charObj_.x());
  set_.charStarted = true;
  door_.startRising(game);
}

void objCutscene::placeCamera(Game& game) const {
  const double progress = set_.progress(charObj_.x());
  // Squaring the progress holds the plain door shot back at first: halfway along the walk, it is a
  // quarter of the way in.
  const Shot shot = set_.phantom()             ? phantomShot(game.screen, set_, charObj_.x())
                    : set_.scene == LVLCLASSIC ? descendingShot(game.screen, set_, progress)
                                               : doorShot(game.screen, set_, progress * progress);
  frameView(game, shot.centre, shot.width);
}

bool objCutscene::isAtDoor(const Game& game) const {
  return !set_.phantom() &&
         (game.stage.view.size.x < 1 || std::abs(set_.upper.dX - charObj_.x()) < 1);
}

void objCutscene::enterDoor(Game& game) {
  game.level = 1;
  // From here on game.core is the core to be announced, while set_ still describes the one just
  // left.
  game.selectCore(storyNumber(set_.scene) + 1);
  stopAllAudio(game);
  // The camera is inside the figure, whose tone now fills the screen.
  if (!checkLvlPartner(game.core)) game.stage.background = set_.ink(game.palette);
  resetView(game);
  act_ = Act::showingTitle;
  // The card comes up at 0, so this sets the pause before it: 270 ticks for the colour core, 90
  // otherwise.
  titleTimer_ = checkLvlColor(game.core) ? -270 : -90;
}

void objCutscene::flipColors(Game& game) {
  set_.allFlipped = !set_.allFlipped;
  game.stage.background = set_.ground(game.palette);
  playSound(game, sndFlip);
  setScreenShake(game, 2, 2);
}

void objCutscene::stepCharacter(Game& game) {
  // Steering waits until the character has reached startX and the door, if there is one, stands.
  if (charObj_.x() >= set_.startX && (door_.stands() || set_.phantom())) charObj_.steer(game, set_);
  charObj_.step(game);
  if (set_.phantom() && charObj_.x() >= game.screen.rw / 2 - 8) meetPhantom(game);
}

void objCutscene::meetPhantom(Game& game) {
  playSound(game, sndCrash);
  game.particles.burst(game.particles.deathParts, game.palette.colorRed, meetingPoint(game.screen),
                       24);
  act_ = Act::enteringFinal;
}

// The clock moves in halves, so it meets each of these times exactly.
void objCutscene::stepTitle(Game& game) {
  titleTimer_ += game.gameSpeed;
  if (titleTimer_ == stingTime) {
    playSound(game, checkLvlColor(game.core) ? sndWorldTitleColor : sndWorldTitle);
  }
  if (isCardUp()) rings_.animateTitleBG(game);
  // The card is still up on this step. From the next one the new background shows alone until
  // titleExitTime.
  if (titleTimer_ == titleStopTime) {
    game.stage.background = game.palette.getColor(checkLvlPartner(game.core));
  }
  if (titleTimer_ == titleExitTime) gotoRoom(game, rmGame);
}

bool objCutscene::isCardUp() const { return titleTimer_ >= 0 && titleTimer_ <= titleStopTime; }

void objCutscene::zoomIntoFinal(Game& game) {
  const double width = game.stage.view.size.x * zoomSpeed_;
  // The factor itself shrinks, so the dive speeds up: at game speed 1 it is 0.99, then 0.9801,
  // then about 0.9703.
  zoomSpeed_ *= 1 - 0.01 * game.gameSpeed;
  frameView(game, meetingPoint(game.screen), width);
  if (width > 1) return;
  stopSound(game, sndDoor);
  game.level = NUMLEVELS;
  gotoRoom(game, rmGame);
}

void objCutscene::draw(const Game& game, Canvas& canvas) const {
  if (act_ == Act::showingTitle) {
    if (!isCardUp()) return;
    rings_.drawTitleBG(game, canvas, game.screen.centre());
    drawWorldTitle(game, canvas);
    drawTitlePlayer(game, canvas, game.screen.centre() - Vec2{0, 16});
    return;
  }
  // Zero at 10 ticks before the start, 0.5 at 5 and 1 at the start. The rain begins before the
  // last 10 ticks, so at first it falls without a backdrop.
  const double alpha = 1 - startDelay_ / fadeInLead;
  if (alpha > 0) set_.drawBackdrop(game, canvas, door_.rise(), alpha);
  rain_.draw(game, canvas, set_);
  door_.draw(game, canvas, set_);
  if (alpha > 0) set_.drawFloors(game, canvas, alpha);
  if (act_ == Act::walking) charObj_.draw(game, canvas, set_);
}

}  // namespace talven
