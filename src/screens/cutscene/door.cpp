/*
 * Raises, widens and draws the door in both worlds. step first lets it rise to its full height;
 * once it stands, follow ties its size and the sound mix to how far the character has walked. The
 * tunnel of creeping rings inside runs on a clock of its own, which step keeps. drawDoorways
 * paints each rectangle once per world, so the two doors keep the same size.
 */
#include "screens/cutscene/door.h"

#include "foundation/audio.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr double frameWidth = 4;
constexpr int doorRings = 8;
constexpr double doorTimerLength = 5;

// A rectangle `width` wide at the door of each world, from `low` to `high` above its floor.
void drawDoorways(Canvas& canvas, const CutsceneSet& set, double width, double low, double high,
                  Color upper, Color mirrored) {
  const double half = width / 2;
  canvas.rect({set.upper.dX - half, set.upper.dY - high}, {set.upper.dX + half, set.upper.dY - low},
              upper);
  canvas.rect({set.mirrored.dX - half, set.mirrored.below(low)},
              {set.mirrored.dX + half, set.mirrored.below(high)}, mirrored);
}

}  // namespace

// The loop runs from the start with its gain at 0, so follow has only to raise the gain.
Door::Door(Game& game) : doorSound_(playSoundLoop(game, sndDoor)) {
  setSoundGain(game, doorSound_, 0);
}

void Door::startRising(Game& game) const {
  setScreenShake(game, 3, 5);
  playSound(game, sndDoorRumble);
}

void Door::step(Game& game, const CutsceneSet& set, double characterX) {
  doorHeight_ = game.animateTo(doorHeight_, doorHeightMax_, 8, 1);
  if (stands()) {
    stopSound(game, sndDoorRumble);
    follow(game, set, characterX);
  } else {
    setScreenShake(game, 2, 5);
  }

  doorTimer_ += game.gameSpeed;
  if (doorTimer_ > doorTimerLength) {
    doorTimer_ = 0;
    // By now each moving ring of the tunnel has reached the place of the next, so swapping the
    // tones lets the clock restart unseen.
    doorSwitched_ = !doorSwitched_;
  }
}

void Door::follow(Game& game, const CutsceneSet& set, double characterX) {
  const double walked = characterX - set.startX;
  // Raising the target along with the height leaves the next step no gap to animate. After a walk
  // of 100 pixels the door is 100 taller and 75 wider than at first.
  doorHeight_ = doorHeightMax_ = firstHeight + walked;
  doorWidth_ = firstWidth + 0.75 * walked;

  // The two gains add up to 1: a quarter of the way along, the door is at 0.25 and the music at
  // 0.75.
  const double nearness = set.progress(characterX);
  setSoundGain(game, doorSound_, nearness);
  setMusicGain(game, 1 - nearness);
}

void Door::draw(const Game& game, Canvas& canvas, const CutsceneSet& set) const {
  // A door this low has no room for an opening inside its frame.
  if (doorHeight_ <= frameWidth) return;
  const Palette& palette = game.palette;
  drawDoorways(canvas, set, doorWidth_, 0, doorHeight_, set.upperInk(palette),
               set.mirroredInk(palette));
  // The frame runs along the floor too.
  drawDoorways(canvas, set, doorWidth_ - 2 * frameWidth, frameWidth, doorHeight_ - frameWidth,
               set.ground(palette), set.doorInverted() ? set.ink(palette) : set.ground(palette));
  drawTunnel(game, canvas, set);
}

void Door::drawTunnel(const Game& game, Canvas& canvas, const CutsceneSet& set) const {
  const double band = (doorWidth_ - 2 * frameWidth) / doorRings;
  // A low door gets fewer rings: with band 16 and height 50, i stops at 2. In a tall one, ring 8
  // closes to width 0 as the clock runs out.
  for (int i = 0; i <= doorRings && band * (i + 1) < doorHeight_; ++i) {
    // Ring 0 stays put and fills the opening behind the others.
    const double creep = i == 0 ? 0 : (i - 1 + doorTimer_ / doorTimerLength) * band / 2;
    const double inset = frameWidth + creep;
    const bool light = (i % 2 == 0) != doorSwitched_;
    drawDoorways(canvas, set, doorWidth_ - 2 * inset, 0, doorHeight_ - inset,
                 game.palette.getColor(light),
                 game.palette.getColor(light != checkLvlDuets(set.scene)));
  }
}

}  // namespace talven
