#include "vorlane/death_buttons.h"

#include <span>

#include "foundation/audio.h"
#include "foundation/game.h"
#include "foundation/touch_controls.h"
#include "platform/canvas.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_button.h"
#include "vorlane/vorl_cores.h"

namespace talven {
namespace {

constexpr int sideButtons = 2;
constexpr double offScreen = 100;
constexpr double rowSpacing = 160;              // between centres, at full size
constexpr double fullR = Button{}.r;            // half the side of a touch square, at full size
constexpr double gap = rowSpacing - 2 * fullR;  // between neighbouring squares, and above the lines
constexpr double capRadius = 63;

// The middle row, broken into lines of `columns` and shrunk by `scale` to fit.
struct RowShape {
  int columns;
  double scale;

  int lines(int count) const { return (count + columns - 1) / columns; }
};

// The size at which `count` squares in a line, at the row's spacing, span `space`.
double fitting(double space, int count) { return space / (rowSpacing * (count - 1) + 2 * fullR); }

// As few lines as leave the buttons largest, each as full as the next. `room` is the width of a
// line and the height that two lines or more may take.
RowShape shapeOfRow(int count, Vec2 room) {
  RowShape best{count, std::min(1.0, fitting(room.x, count))};
  for (int lines = 2; lines <= count && best.scale < 1; ++lines) {
    RowShape shape{(count + lines - 1) / lines, 0};
    shape.scale =
        std::min({1.0, fitting(room.x, shape.columns), fitting(room.y, shape.lines(count))});
    if (shape.scale > best.scale) best = shape;
  }
  return best;
}

// A cap of six rings, one for each of the scheme's colours.
void drawSchemeButton(const Game& game, Canvas& canvas, const Button& button,
                      const Palette& scheme) {
  const double scale = buttonScale(button);
  canvas.sprite(sprBtnBG, button.pos,
                {.frame = button.hover ? 1.0 : 0.0,
                 .scale = {scale, scale},
                 .paint = getBtnBGColor(game, 0)});
  int sixths = 6;
  for (const Color color : {scheme.color1, scheme.color2, scheme.shade2, scheme.shade1,
                            scheme.colorRed2, scheme.colorRed}) {
    canvas.disc(capCentre(button), scale * capRadius * sixths-- / 6, color);
  }
}

}  // namespace

double slideTo(const Game& game, double value, double target) {
  return game.animateTo(value, target, 4, 1);
}

DeathButtons::DeathButtons(const Game& game, double figuresFoot) : figuresFoot_(figuresFoot) {
  const TouchSpots spots = touchSpots(game);
  const Vec2 left{-offScreen, spots[1].y};
  const Vec2 right{game.screen.rw + offScreen, spots[2].y};
  buttons_ = {{Kind::btnHome, {left, sprIconHome}, left},
              {Kind::btnRetry, {right, sprIconRestart}, right}};
}

void DeathButtons::callInSides(const Game& game) {
  const double inset = touchSpots(game)[0].x;
  buttons_[0].target.x = inset;
  buttons_[1].target.x = game.screen.rw - inset;
  sidesIn_ = true;
}

void DeathButtons::offer(const Game& game, Kind kind, int index) {
  const Vec2 below{game.screen.rw / 2, game.screen.rh + offScreen};
  buttons_.push_back({kind, {below}, {below.x, touchSpots(game)[2].y}, index});
  vorlUpdateDeathButtons(game);
}

// The row is centred between home and retry, as one line of full size while it fits there. A longer
// one breaks into lines, all shrunk alike, that stand on the full line's foot under the figures.
void DeathButtons::vorlUpdateDeathButtons(const Game& game) {
  const std::span row = std::span(buttons_).subspan(sideButtons);
  const int count = static_cast<int>(row.size());
  const TouchSpots spots = touchSpots(game);
  const double foot = spots[2].y + fullR;
  const RowShape shape = shapeOfRow(
      count, {game.screen.rw - 2 * (spots[0].x + fullR + gap), foot - figuresFoot_ - 2 * gap});
  const double spacing = rowSpacing * shape.scale;
  const double r = fullR * shape.scale;
  const int lines = shape.lines(count);
  for (int i = 0; i < count; ++i) {
    const int line = i / shape.columns;
    const int inLine = std::min(shape.columns, count - line * shape.columns);
    const double column = i % shape.columns - (inLine - 1) / 2.0;
    row[i].target.x = game.screen.rw / 2 + column * spacing;
    // Once the buttons fall away, they go on falling.
    if (!targetRoom_) row[i].target.y = foot - r - (lines - 1 - line) * spacing;
    row[i].targetR = r;
  }
}

void DeathButtons::step(Game& game, RunScore& score) {
  DeathButton* pressed = nullptr;  // of buttons that overlap, the one on top
  for (DeathButton& entry : buttons_) {
    if (targetRoom_) entry.target.y += entry.atTheSide() ? 100 : 75;
    Vec2& pos = entry.button.pos;
    pos = {slideTo(game, pos.x, entry.target.x), slideTo(game, pos.y, entry.target.y)};
    entry.button.r = slideTo(game, entry.button.r, entry.targetR);
    entry.button.updateHover(game);
    if (entry.button.isPressed(game) && (sidesIn_ || !entry.atTheSide())) pressed = &entry;
  }
  if (pressed && !targetRoom_) press(game, *pressed, score);
}

void DeathButtons::press(Game& game, DeathButton& pressed, RunScore& score) {
  if (pressed.kind != Kind::btnNewCore) playSound(game, sndButton);
  switch (pressed.kind) {
    case Kind::btnHome:
      stopAllAudio(game);
      targetRoom_ = rmVorlHome;
      break;
    case Kind::btnRetry: targetRoom_ = rmVorlGame; break;
    case Kind::btnNewCore:
      vorlRecordData(game, score);
      game.selectCore(pressed.index);
      targetRoom_ = rmVorlGame;
      break;
    case Kind::btnColorScheme:
      // The button takes the scheme that it replaces, so that a second press swaps back.
      vorlSetColorScheme(game, std::exchange(pressed.index, game.vorlProgress.currentColorScheme));
      // Until the run is booked the scheme is not yet earned; the booking then saves it.
      if (score.dataSaved) vorlSaveData(game);
      break;
  }
}

void DeathButtons::draw(const Game& game, Canvas& canvas) const {
  for (const DeathButton& entry : buttons_) {
    if (entry.kind == Kind::btnColorScheme) {
      drawSchemeButton(game, canvas, entry.button, colorScheme(entry.index));
    } else {
      vorlDrawButton(game, canvas, entry.button,
                     entry.atTheSide() ? "" : vorlCoreLabels.at(entry.index));
    }
  }
}

}  // namespace talven
