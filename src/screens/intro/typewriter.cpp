/*
 * Types a text letter by letter, each flying to its place, and later scatters it. The constructor
 * wraps the text and fixes each letter's flight around the text's middle. animateTypewriter()
 * reveals letters and advances their frames, and drawTypewriter() turns those frames into position
 * and opacity. shatterTypewriter() reuses the same machinery with new ends for the flights.
 */
#include "screens/intro/typewriter.h"

#include <cctype>
#include <span>
#include <string>

#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

// Breaks and letter places are measured in this font, whichever one drawTypewriter() is given.
constexpr Font layoutFont = fntMenu;
constexpr double lineHeight = 32;
constexpr double entryDistance = 150;
constexpr double maxSpin = 60;  // degrees a tick
constexpr std::string_view redWord = "oni";
constexpr std::uint64_t jitterSalt = 201;
constexpr std::size_t nowhere = std::string_view::npos;

double widthOf(const Game& game, std::string_view text) { return game.measure(layoutFont, text).x; }

// The "#" or the space that ends the text's first line, if it has more than one. A word that is too
// wide for any line gets one to itself.
std::size_t findBreak(const Game& game, std::string_view text) {
  const double maxWidth = 0.75 * game.screen.rw;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#') return i;
    if (widthOf(game, text.substr(0, i + 1)) <= maxWidth) continue;
    const std::size_t space = text.rfind(' ', i + 1);
    // With no space to go back to, the line runs on to the next break. If there is none, npos
    // comes back and wrap() takes the rest as the last line.
    return space != nowhere ? space : text.find_first_of(" #", i);
  }
  return nowhere;
}

std::vector<std::string_view> wrap(const Game& game, std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end = findBreak(game, text); end != nowhere; end = findBreak(game, text)) {
    lines.push_back(text.substr(0, end));
    // The break itself is dropped: "tap anywhere#to begin" gives "tap anywhere" and "to begin".
    text.remove_prefix(end + 1);
  }
  // This runs for an empty text too, so there is at least one line.
  lines.push_back(text);
  return lines;
}

// Only the first match counts, and only as a whole word.
std::size_t findRedWord(std::string_view line) {
  std::string lower(line);
  // std::tolower() is undefined for negative values, which a plain char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto isLetter = [&](std::size_t i) {
    return i < lower.size() && lower[i] >= 'a' && lower[i] <= 'z';
  };
  const std::size_t at = lower.find(redWord);
  // "Oni!" matches at 0 but "bonito" does not, for the letters around it. isLetter() is false past
  // the end, so the word may close a line.
  if (at == nowhere || (at > 0 && isLetter(at - 1)) || isLetter(at + redWord.size()))
    return nowhere;
  return at;
}

}  // namespace

Typewriter::Typewriter(Game& game, std::string_view text) {
  const std::vector<std::string_view> lines = wrap(game, text);
  // Centres the lines on 0: two lie at -16 and 16, three at -32, 0 and 32.
  double y = -lineHeight * static_cast<double>(lines.size() - 1) / 2;
  for (const std::string_view line : lines) {
    addLine(game, line, y);
    y += lineHeight;
  }
}

void Typewriter::addLine(Game& game, std::string_view line, double y) {
  const double left = -widthOf(game, line) / 2;
  const std::size_t red = findRedWord(line);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Vec2 target{left + widthOf(game, line.substr(0, i)), y};
    // Letters come in from the far side of their place as seen from the middle, up to 45 degrees
    // off.
    const double outward = getAngle({}, target) + game.effects.real(-pi / 4, pi / 4);
    // When there is no red word, red is npos and no index reaches it.
    letters_.push_back({.glyph = line[i],
                        .red = i >= red && i - red < redWord.size(),
                        .start = polar(target, entryDistance, outward),
                        .target = target,
                        .spin = game.effects.real(-maxSpin, maxSpin)});
  }
}

std::size_t Typewriter::numShown() const {
  // The fraction is cut off, so 2.7 shows two letters.
  return std::min(static_cast<std::size_t>(currentChar_), letters_.size());
}

void Typewriter::animateTypewriter(const Game& game) {
  // Slow motion slows the flights, but not the typing.
  if (numShown() < letters_.size()) currentChar_ += getDefaultGameSpeed();
  for (Letter& letter : std::span(letters_).first(numShown())) {
    if (letter.frame >= numFrames_) continue;
    letter.frame = std::min(letter.frame + game.gameSpeed, numFrames_);
    const double turn = letter.spin * game.gameSpeed;
    // A typed letter's tilt shrinks with the frames left, so it lands upright: at a spin of 60 and
    // a gameSpeed of 1, five frames left give 30 degrees. A spinning one keeps adding turns.
    letter.degrees = spinning_ ? letter.degrees + turn : turn / 10 * (numFrames_ - letter.frame);
  }
}

void Typewriter::shatterTypewriter(const Game& game, Shatter shatter) {
  shattering_ = true;
  spinning_ = shatter.spinning;
  numFrames_ = shatter.numFrames;
  for (Letter& letter : letters_) {
    // The power draws the distances closer together, 16 becoming 8 and 81 becoming 27, before half
    // the screen's height is added.
    const double distance = std::pow(getDist({}, letter.target), 0.75) + game.screen.rh / 2;
    letter.frame = 0;
    // The old place has to be saved before target is overwritten, since the new direction is read
    // from it.
    letter.start = letter.target;
    letter.target = polar({}, distance, getAngle({}, letter.start));
  }
}

void Typewriter::drawTypewriter(const Game& game, Canvas& canvas, Vec2 centre, Font font,
                                Color color) const {
  const Vec2 origin = centre - Vec2{0, lineHeight / 2};
  Random jitter = game.stage.jitter(jitterSalt);
  for (const Letter& letter : std::span(letters_).first(numShown())) {
    const double progress = letter.frame / numFrames_;
    // Typed letters start slowly and speed up, a progress of 0.25 giving 0.0625. Shattered ones
    // burst out and slow down, 0.25 giving 0.5.
    const double eased = shattering_ ? std::sqrt(progress) : progress * progress;
    // After the shatter all letters fade by the first one's frame, so those revealed later vanish
    // along with it.
    const double alpha =
        shattering_ ? 1 - letters_.front().frame / numFrames_ : 0.25 + 0.75 * progress;
    Vec2 at = origin + letter.start + (letter.target - letter.start) * eased;
    if (!shattering_) at += jitter.offset(1);
    canvas.text({&letter.glyph, 1}, at,
                {.font = font,
                 .paint = {letter.red ? game.palette.colorRed : color, alpha},
                 .degrees = letter.degrees});
  }
}

}  // namespace talven
