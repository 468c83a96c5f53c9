/*
 * Draws the parts of a title card: shrinking rings, two layers of lettering and one or two
 * characters. animateTitleBG keeps the rings' clock, and drawTitleBG reads it without changing it.
 * The lettering and the characters have no state here and take their trembling from the stage's
 * jitter.
 */
#include "play/title_card.h"

#include "foundation/game.h"
#include "play/character_look.h"

namespace talven {
namespace {

constexpr int numRings = 24;
constexpr double ringTimeLength = 8;
constexpr std::uint64_t titleSalt = 101;
constexpr std::uint64_t playerSalt = 102;

PairColors titlePlayerColors(const Game& game, int c) {
  const Palette& palette = game.palette;
  if (checkLvlColor(game.core)) return {palette.getShade(1 - c), palette.getShade(c)};
  const bool dark = checkLvlPartner(game.core) || (game.core == LVLINVERT && c == 1);
  return {palette.getColor(!dark), palette.getColor(dark)};
}

}  // namespace

void TitleRings::animateTitleBG(const Game& game) {
  ringSize_ = game.screen.HYPOTSIZE / numRings;
  ringTime_ += (checkLvlColor(game.core) ? 3 : 2) * game.gameSpeed;
  if (ringTime_ >= ringTimeLength) {
    ringTime_ = 0;
    // After a full cycle each moving disc has shrunk to the size at which the next one in began.
    // Swapping the colours as the clock restarts hides the jump.
    ringSwitched_ = !ringSwitched_;
  }
}

void TitleRings::drawTitleBG(const Game& game, Canvas& canvas, Vec2 centre) const {
  if (ringSize_ <= 0) return;
  for (int i = 0; i < numRings; ++i) {
    // The outermost disc stays at full size, so no gap opens behind the shrinking ones. With
    // HYPOTSIZE 960 a ring is 40 wide, and halfway through the cycle disc 1 has radius 960 - 1.5 *
    // 40 = 900.
    const double flow = i == 0 ? 0 : ringTime_ / ringTimeLength;
    canvas.disc(centre, game.screen.HYPOTSIZE - (i + flow) * ringSize_,
                game.palette.getColor((i % 2 == 0) != ringSwitched_));
  }
}

void drawWorldTitle(const Game& game, Canvas& canvas) {
  Random jitter = game.stage.jitter(titleSalt);
  const auto draw = [&](Sprite sprite, Color color) {
    canvas.sprite(sprite, game.screen.margins() + jitter.diagonal(),
                  {.frame = static_cast<double>(game.coreNumber()), .paint = color});
  };
  const Palette& palette = game.palette;
  const bool shaded = checkLvlColor(game.core);
  draw(sprWorldTitleBG, shaded ? palette.shade2 : palette.color2);
  draw(sprWorldTitle, shaded ? palette.shade1 : palette.color1);
}

void drawTitlePlayer(const Game& game, Canvas& canvas, Vec2 centre) {
  Random jitter = game.stage.jitter(playerSalt);
  const double tremble = checkLvlColor(game.core) ? 3 : 1;
  const Vec2 base = centre + jitter.diagonal() * tremble + Vec2{0, characterSize};
  // A whole number from 0 to 6, added to the first frame of the win pose.
  const double beat = std::fmod(std::floor(game.stage.milliseconds() / 2), 7);
  const int numDuet = checkLvlDuets(game.core) ? 2 : 1;
  for (int c = 0; c < numDuet; ++c) {
    Vec2 feet = base;
    // A duet stands 128 pixels apart, each drawing a sideways shake of its own; the height is
    // shared.
    if (numDuet > 1) feet.x = centre.x + (c == 0 ? -64 : 64) + jitter.sign() * tremble;
    drawPair(canvas, getPlayerSprite(game, c), titlePlayerColors(game, c), feet,
             {.frame = winPose(game, c).start + beat, .scale = {c == 0 ? 2.0 : -2.0, 2}});
  }
}

}  // namespace talven
