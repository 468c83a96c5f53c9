/*
 * Runs the screen between two levels as a zoom out of the character's eye, a stay, and a zoom back
 * into it. ready_ marks the end of the first zoom and gameRestarting_ the start of the last; step
 * picks its work by these two. Both zooms work on the width of the stage's view, multiplied each
 * step by the shared zoomSpeed_. The new level is entered only when the last zoom has closed.
 */
#include "screens/won/win_level.h"

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/frames.h"
#include "foundation/touch_controls.h"
#include "play/character_look.h"
#include "screens/standing.h"
#include "screens/won/win_colors.h"

namespace talven {
namespace {

constexpr int orbHeadStart = 320;  // steps, so that the screen opens on a full field
constexpr Vec2 feetFromCentre{0, 128};
constexpr Vec2 eyeFromFeet{5, -88};

// Comes to 5 right of and 40 below the screen's centre, whatever frame the character is in.
Vec2 eyePos(const ScreenModel& screen) { return screen.centre() + feetFromCentre + eyeFromFeet; }

OrbStyle orbStyle(CoreKind core) {
  if (core == LVLDUETS) return {.orbAnimType = OrbTurn::whirl, .outward = true};
  return {.orbAnimType = core == LVLINVERT ? OrbTurn::backWhirl : OrbTurn::shear};
}

void askHost(const Game& game) {
  game.host().pellix_set_icon_size(2);
  if (game.level % 3 == 1) game.host().pellix_show_ad("{gkxmdb:uv.yigy}");
  if (game.level == 9) game.host().pellix_request_review();
}

// The wider the view, the further its centre has moved from the eye to the middle of the room.
void setOpeningView(Game& game, double width) {
  // At half the screen's width the view's centre is halfway between the two points; at full width
  // it is the screen's centre, so resetView can take over without a jump.
  const Vec2 eye = eyePos(game.screen);
  frameView(game, eye + (game.screen.centre() - eye) * (width / game.screen.rw), width);
}

void enterNextLevel(Game& game) {
  if (game.level < NUMLEVELS) {
    ++game.level;
  } else {
    game.level = 1;
    game.selectCore(game.coreNumber() + 1);
  }
  gotoRoom(game, rmGame);
}

}  // namespace

void objPlayerWin::step(Game& game, bool holdStill) {
  if (holdStill) {
    frame_ = 0;
    return;
  }
  // The breath starts from rest and takes about 25 steps to reach its normal pace at a steady game
  // speed.
  if (frameSpeed_ < standingSpeed * game.gameSpeed) frameSpeed_ += 0.01 * game.gameSpeed;
  frame_ = breathe(game, frame_, frameSpeed_);
}

void objPlayerWin::draw(const Game& game, Canvas& canvas) const {
  drawPair(canvas, getPlayerSprite(game, 0), winColors(game), game.screen.centre() + feetFromCentre,
           {.frame = frame_, .scale = {2, 2}});
}

objWinLevel::objWinLevel(Game& game) : orbs_(orbStyle(game.core)), stats_(game) {
  askHost(game);
  game.stage.background = winColors(game).fill;
  stopMusic(game);
  for (int i = 0; i < orbHeadStart; ++i) orbs_.animateWinOrbs(game);
  // Must be above 0, since zoomOpen only multiplies the width.
  setOpeningView(game, 1);
  addButtons(game);
}

void objWinLevel::addButtons(const Game& game) {
  const TouchSpots spots = touchSpots(game);
  btns_.push_back({Choice::home, {.pos = spots[0], .icon = sprIconHome}});
  if (!game.speedRun.speedRun && game.level > 0) {
    btns_.push_back({Choice::restart, {.pos = spots[1], .icon = sprIconRestart}});
  }
  // Keeps the third spot even when there is no restart button.
  btns_.push_back({Choice::next, {.pos = spots[2], .icon = sprIconNext}});
}

void objWinLevel::step(Game& game) {
  if (gameRestarting_) {
    zoomAway(game);
  } else {
    stepScreen(game);
  }
  // zoomAway may just have changed the room, and the buttons must not then choose another.
  if (game.leavingRoom()) return;
  playerWin_.step(game, gameRestarting_);
  stepButtons(game);
}

void objWinLevel::stepScreen(Game& game) {
  if (!ready_) zoomOpen(game);
  orbs_.animateWinOrbs(game);
  // Tested again because zoomOpen may have set it in this very step, in which case the statistics
  // start at once.
  if (!ready_) return;
  stats_.step(game);
  for (btnWinLevel& btn : btns_) btn.button.updateHover(game);
  shakeScreen(game);
}

void objWinLevel::zoomOpen(Game& game) {
  zoomSpeed_ *= 1.002;
  const double width = game.stage.view.size.x * zoomSpeed_;
  if (width < game.screen.rw) return setOpeningView(game, width);

  resetView(game);
  ready_ = true;
  // From here on the factor serves zoomAway, which lowers it further each step so that the dive
  // gathers speed.
  zoomSpeed_ = game.root(0.95);
  playMusic(game);
}

void objWinLevel::zoomAway(Game& game) {
  const double width = game.stage.view.size.x * zoomSpeed_;
  zoomSpeed_ *= game.root(0.97);
  frameView(game, eyePos(game.screen), width);
  if (width <= 1) enterNextLevel(game);
}

void objWinLevel::stepButtons(Game& game) {
  // Comes before the test below, so this key works during the leaving zoom as well, while the
  // buttons do not.
  if (checkEscPressed(game.input)) return gotoRoom(game, rmHome);
  if (gameRestarting_) return;
  // Neighbouring buttons' squares overlap in some schemes; one touch takes one button.
  for (const btnWinLevel& btn : btns_) {
    if (btn.button.take(game)) return choose(game, btn.btnID);
  }
}

void objWinLevel::choose(Game& game, Choice choice) {
  if (choice == Choice::home) return gotoRoom(game, rmHome);
  // After level 7 this gives 6, which enterNextLevel raises to 7 again.
  if (choice == Choice::restart) --game.level;  // the zoom ends in the level after
  gameRestarting_ = true;
  stopAllAudio(game);
  playSound(game, sndEnterLevel1);
  playSound(game, sndEnterLevel2);
}

void objWinLevel::draw(const Game& game, Canvas& canvas) const {
  drawWinOrbs(game, canvas);
  drawTimer(game, canvas);
  stats_.draw(game, canvas);
  playerWin_.draw(game, canvas);
  for (const btnWinLevel& btn : btns_) btn.button.drawButton(game, canvas);
}

void objWinLevel::drawWinOrbs(const Game& game, Canvas& canvas) const {
  const Vec2 centre = game.screen.centre() + Vec2{0, 72};
  const Color ink = winColors(game).body;
  for (const OrbField::Orb& orb : orbs_.orbs()) {
    canvas.disc(polar(centre, orb.orbR, orb.orbTheta), orb.orbSize * orbs_.growth(orb),
                checkLvlColor(game.core) ? game.palette.getShade(orb.shade()) : ink);
  }
}

}  // namespace talven
