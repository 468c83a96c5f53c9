/*
 * Plays a fixed table of timed phases that alternate between a dark screen and a card. step counts
 * the current phase down, sounds the announcement of the next card and moves on; draw shows the
 * card of the phase that step has reached. The rings are animated in the dark phases too, so they
 * are already sized when the first card comes up.
 */
#include "play/title_sequence.h"

#include "foundation/audio.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

enum class Card { none, gameTitle, worldTitle };

struct Phase {
  double ticks;
  Card card;
  std::optional<Sound> announcement;  // of the next card, just before it comes
};

constexpr std::array phases{Phase{150, Card::none, sndTitle}, Phase{90, Card::gameTitle, {}},
                            Phase{90, Card::none, sndWorldTitle}, Phase{90, Card::worldTitle, {}},
                            Phase{5, Card::none, {}}};
constexpr double announcementLead = 6;
constexpr Vec2 placeInTitle{485, 312};  // where the lettering leaves room for the character

}  // namespace

TitleSequence::TitleSequence() : introDelay_(phases[0].ticks) {}

bool TitleSequence::step(Game& game) {
  rings_.animateTitleBG(game);
  introDelay_ -= game.gameSpeed;
  const std::optional<Sound> announcement = phases[phase_].announcement;
  // The exact match plays the sound once, and needs steps that land on 6: counting from 150, steps
  // of 1 or 0.5 do.
  if (introDelay_ == announcementLead && announcement) playSound(game, *announcement);
  if (introDelay_ > 0) return false;

  blinking_ = !blinking_;
  // The delay stays at or below zero for this extra step, so the next call gets here again and
  // clears the flag.
  if (blinking_) return false;
  if (phase_ + 1 == phases.size()) return true;
  const Phase& next = phases[++phase_];
  introDelay_ = next.ticks;
  game.stage.background = game.palette.getColor(next.card != Card::none);
  return false;
}

void TitleSequence::draw(const Game& game, Canvas& canvas) const {
  const Card card = phases[phase_].card;
  if (blinking_ || card == Card::none) return;
  Random jitter = game.stage.jitter();
  const Vec2 tremble{static_cast<double>(jitter.whole(-1, 1)),
                     static_cast<double>(jitter.whole(-1, 1))};
  const Vec2 origin = game.screen.margins() + tremble;
  // The rings and the characters share this centre, and so its tremble.
  const Vec2 centre =
      origin + (card == Card::gameTitle ? placeInTitle : referenceSize / 2 - Vec2{0, 16});
  rings_.drawTitleBG(game, canvas, centre);
  if (card == Card::gameTitle) {
    canvas.sprite(sprTitleBG, origin, {.paint = game.palette.color1});
    canvas.sprite(sprTitle, origin, {.paint = game.palette.color2});
  } else {
    drawWorldTitle(game, canvas);
  }
  drawTitlePlayer(game, canvas, centre);
}

}  // namespace talven
