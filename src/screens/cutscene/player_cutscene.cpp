/*
 * Moves one character along the upper floor and draws it twice, once in each world. `steer` turns
 * a held pointer into a target, `step` either walks toward that target or stands and breathes, and
 * `draw` shows both figures. They share one position, direction and frame, so the mirrored figure
 * cannot fall out of step.
 */
#include "screens/cutscene/player_cutscene.h"

#include "foundation/controls.h"
#include "foundation/game.h"
#include "play/character_look.h"
#include "screens/standing.h"

namespace talven {
namespace {

constexpr double walkSpeed = 5;  // pixels per tick
constexpr double figureScale = 2;

constexpr FrameRange walkFrames{10, 30};
constexpr int firstFootfall = 15;
constexpr int secondFootfall = 26;

}  // namespace

// With no pointer held, or one exactly in the middle, the target becomes the present position, so
// the character halts at once.
void objPlayerCutscene::steer(const Game& game, const CutsceneSet& set) {
  const Pointer* pointer = checkMouseDown(game.input);
  const int side = pointer ? sign(pointer->pos.x - game.screen.rw / 2) : 0;
  targetX_ = side < 0 ? set.startX : side > 0 ? set.upper.dX : x_;
}

void objPlayerCutscene::step(Game& game) {
  if (x_ == targetX_) {
    stand(game);
  } else {
    walk(game);
  }
}

void objPlayerCutscene::walk(Game& game) {
  // Standing and walking share `frame_`. Frames below 10 belong to standing, so a walk that starts
  // from them jumps to its first frame.
  frame_ = std::max<double>(frame_, walkFrames.start);
  if (frame_ == secondFootfall) {
    lastBreath_ = lastBreath_ == Breath::inhale ? Breath::exhale : Breath::inhale;
    playBreathingSound(game, lastBreath_, game.cast.GENDER);
  }
  if (frame_ == firstFootfall || frame_ == secondFootfall) playStepSound(game);
  frame_ += game.gameSpeed;
  // The wrap waits for 31, not 30, so that the last walking frame is shown for its full time.
  if (frame_ >= walkFrames.end + 1) frame_ = walkFrames.start;

  const double stride = walkSpeed * game.gameSpeed;
  dir_ = sign(targetX_ - x_);
  x_ += stride * dir_;
  // `step` compares the positions exactly, so the last stride has to land on the target or the
  // character would pace around it. At game speed 1 the walk-in from -100 toward 64 reaches 60 on
  // its 32nd stride; the 4 pixels left are less than a stride, and `x_` becomes 64.
  if (checkPointBounds(targetX_ - x_, stride)) x_ = targetX_;
}

void objPlayerCutscene::stand(Game& game) {
  if (frame_ >= walkFrames.start) frame_ = 0;
  frame_ = breathe(game, frame_, standingSpeed * game.gameSpeed);
}

void objPlayerCutscene::draw(const Game& game, Canvas& canvas, const CutsceneSet& set) const {
  const Palette& palette = game.palette;
  const PairColors colors{.body = set.ink(palette),
                          .fill = set.doorColored() ? set.upperInk(palette) : set.ground(palette)};
  drawPair(canvas, getPlayerCutsceneSprite(game, 0), colors, {x_, set.upper.dY},
           {.frame = frame_, .scale = {figureScale * dir_, figureScale}});
  drawMirrored(game, canvas, set);
}

void objPlayerCutscene::drawMirrored(const Game& game, Canvas& canvas,
                                     const CutsceneSet& set) const {
  const Palette& palette = game.palette;
  PairColors colors{.body = set.ink(palette), .fill = set.ground(palette)};
  // The swap has to come first: the shade and the red below replace its result.
  if (set.worldInverted()) std::swap(colors.body, colors.fill);
  if (set.doorColored()) colors.fill = set.mirroredInk(palette);
  if (set.phantom()) colors.body = palette.colorRed;

  const bool oncoming = set.phantom() || set.scene == LVLPARTNER || set.doorColored();
  // An oncoming figure walks from the other side: in a room 800 wide, a character at 200 meets one
  // at 600 that faces the opposite way.
  const Vec2 feet{oncoming ? game.screen.rw - x_ : x_, set.mirrored.dY};
  const Vec2 facing{oncoming ? -1.0 * dir_ : dir_, set.phantom() ? 1 : -set.mirrored.dMult};
  drawPair(canvas, getPlayerCutsceneSprite(game, 1), colors, feet,
           {.frame = frame_, .scale = facing * figureScale});
}

}  // namespace talven
