/*
 * Lays out two centred lines and moves their letters up one by one. The constructor scatters the
 * letters below their places, step() draws them to rest or off the top, and draw() works out the
 * fade from their height, so no fade is stored.
 */
#include "screens/intro/intro_title.h"

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr std::string_view byLine = "by odrimel";
constexpr double byLineOffset = 130;
constexpr int mostDrop = 150;
constexpr double goneY = -150;
constexpr double fadeDistance = 100;
constexpr std::uint64_t jitterSalt = 202;

}  // namespace

IntroTitle::Line::Line(Game& game, std::string_view text, Font font, double restY, int leastDrop)
    : font(font), restY(restY) {
  double x = (game.screen.rw - game.measure(font, text).x) / 2;
  for (const char& glyph : text) {
    letters.push_back({glyph, {x, restY + game.effects.whole(leastDrop, mostDrop)}});
    // Each letter starts where the widths of those before it end.
    x += game.measure(font, {&glyph, 1}).x;
  }
}

IntroTitle::IntroTitle(Game& game, const Layout& layout)
    : title_(game, layout.title, layout.titleFont, layout.titleStartY, 100),
      by_(game, byLine, layout.byFont, layout.titleStartY + byLineOffset, 50) {}

void IntroTitle::step(const Game& game, bool leaving) {
  for (Line* line : {&title_, &by_}) {
    for (Letter& letter : line->letters) {
      letter.pos.y = game.animateTo(letter.pos.y, leaving ? goneY : line->restY, 4, 1);
    }
  }
}

void IntroTitle::draw(const Game& game, Canvas& canvas, Color color) const {
  Random jitter = game.stage.jitter(jitterSalt);
  const auto drawLetter = [&](const Letter& letter, Font font, int tremble, const Letter& fadeBy) {
    // Opacity is full at the title's resting height, 0.5 at 50 pixels from it and 0 at 100.
    const double alpha = 1 - std::abs(fadeBy.pos.y - title_.restY) / fadeDistance;
    canvas.text({&letter.glyph, 1}, letter.pos + jitter.offset(tremble),
                {.font = font, .paint = {color, alpha}});
  };
  for (const Letter& letter : title_.letters) drawLetter(letter, title_.font, 2, letter);
  // The by-line rests 130 pixels below the title, where its own height would keep it invisible. It
  // fades with the title's last letter instead, so the title must not be empty.
  for (const Letter& letter : by_.letters) drawLetter(letter, by_.font, 1, title_.letters.back());
}

}  // namespace talven
