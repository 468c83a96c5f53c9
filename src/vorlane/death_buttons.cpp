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
constexpr double rowSpacing = 160;
constexpr double capRadius = 63;

// A cap of six rings, one for each of the scheme's colours.
void drawSchemeButton(const Game& game, Canvas& canvas, const Button& button,
                      const Palette& scheme) {
  canvas.sprite(sprBtnBG, button.pos,
                {.frame = button.hover ? 1.0 : 0.0, .paint = getBtnBGColor(game, 0)});
  int sixths = 6;
  for (const Color color : {scheme.color1, scheme.color2, scheme.shade2, scheme.shade1,
                            scheme.colorRed2, scheme.colorRed}) {
    canvas.disc(button.capCentre(), capRadius * sixths-- / 6, color);
  }
}

}  // namespace

double slideTo(const Game& game, double value, double target) {
  return game.animateTo(value, target, 4, 1);
}

DeathButtons::DeathButtons(const Game& game) {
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

// A long row closes up, so that it never covers home and retry.
void DeathButtons::vorlUpdateDeathButtons(const Game& game) {
  const std::span row = std::span(buttons_).subspan(sideButtons);
  const double gaps = static_cast<double>(row.size()) - 1;
  const double room = game.screen.rw - 2 * (touchSpots(game)[0].x + rowSpacing);
  const double spacing = gaps * rowSpacing > room ? room / gaps : rowSpacing;
  double x = (game.screen.rw - gaps * spacing) / 2;
  for (DeathButton& entry : row) {
    entry.target.x = x;
    x += spacing;
  }
}

void DeathButtons::step(Game& game, RunScore& score) {
  DeathButton* pressed = nullptr;  // of buttons that overlap, the one on top
  for (DeathButton& entry : buttons_) {
    if (targetRoom_) entry.target.y += entry.atTheSide() ? 100 : 75;
    Vec2& pos = entry.button.pos;
    pos = {slideTo(game, pos.x, entry.target.x), slideTo(game, pos.y, entry.target.y)};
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
