/*
 * Sends a train of rings out of the centre and past the edges of the screen. The leading ring
 * grows by itself and those behind chase the radius of the ring before them, so the leader pulls
 * the whole train along. stream() moves this state and retires leaders, while draw() only reads it
 * and takes the turning and the hues from the stage clock. The last ring is drawn as one centred
 * figure.
 */
#include "screens/ending/rainbow.h"

#include "foundation/frames.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr int rainbowSize = 24;  // hues, and places on a ring

constexpr Rainbow::Figure creature(SpritePair sprites, FrameRange frames, double height = 32) {
  return {sprites, frames, SPIKEIMSPEED, height};
}

constexpr std::array creatures{
    creature({sprSpikePlain, sprSpikePlainBg}, {FRAMESPIKEWALKSTART, FRAMESPIKEWALKEND}),
    creature({sprBat, sprBatBg}, {FRAMEFSPIKEFLYSTART, FRAMEFSPIKEFLYEND}),
    creature({sprSpikeDouble, sprSpikeDoubleBg}, {FRAMEDSPIKEWALKSTART, FRAMEDSPIKEWALKEND}),
    creature({sprSpikeJumping, sprSpikeJumpingBg}, {FRAMEJSPIKEWALKSTART, FRAMEJSPIKEWALKEND}),
    creature({sprSpikeTall, sprSpikeTallBg}, {FRAMETSPIKESTART, FRAMETSPIKEEND}, 48),
    creature({sprSpikeChaser, sprSpikeChaserBg}, {FRAMECSPIKERUNSTART, FRAMECSPIKERUNEND}),
    creature({sprBatChaser, sprBatChaserBg}, {FRAMECFSPIKESTART, FRAMECFSPIKEEND}),
    creature({sprSpikeDoubleChaser, sprSpikeDoubleChaserBg},
             {FRAMECDSPIKERUNSTART, FRAMECDSPIKERUNEND}),
};

// The two characters and then each creature, over and over.
Rainbow::Figure figureOf(const Game& game, int ring) {
  // The cycle is 2 + 8 = 10 kinds long: ring 23 has kind 3 and so shows creatures[1]. One more
  // creature would shift the figures of the rings from 10 on.
  const int kind = ring % (2 + static_cast<int>(creatures.size()));
  if (kind >= 2) return creatures[kind - 2];
  return {getPlayerSprite(game, kind), soloWinPose, 1, characterSize};
}

// Every so many places of a ring carry a figure. `share` is how far through the rings it comes.
int rainbowImageDiv(double share) {
  // Limits must ascend, as the first match wins. Each divisor goes into 24, so the gaps stay even
  // all round: a share of 0 puts 2 figures on the ring, 0.3 puts 6, and 0.8 or more puts 24.
  constexpr std::pair<double, int> steps[] = {{0.05, 12}, {0.1, 8}, {0.2, 6},
                                              {0.4, 4},   {0.6, 3}, {0.8, 2}};
  for (const auto& [until, div] : steps) {
    if (share < until) return div;
  }
  return 1;
}

// Hue `k` of the wheel, which turns with the clock.
Color hue(const Game& game, int k) {
  constexpr double saturation = 190.0 / 255;
  const double onWheel = 255.0 * (k % rainbowSize) / rainbowSize + game.stage.milliseconds() / 4;
  const double sixths = std::fmod(onWheel, 256) / 255 * 6;
  const auto channel = [&](int offset) {
    // A channel is full except where its dip lowers it. With sixths at 0 the offsets 5, 3 and 1
    // give dips of 0, 1 and 1, hence the red (255, 65, 65).
    const double place = std::fmod(offset + sixths, 6);
    const double dip = std::clamp(std::min(place, 4 - place), 0.0, 1.0);
    return static_cast<std::uint8_t>(std::lround(255 * (1 - saturation * dip)));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace

Rainbow::Rainbow(const Game& game) {
  for (int i = 0; i < numRings; ++i) {
    // Index 264 would fall on a creature (264 % 10 is 4), so the last ring is given kind 0
    // outright.
    const Figure figure = figureOf(game, i == numRings - 1 ? 0 : i);
    rings_.push_back({.figure = figure,
                      .radius = 1 - static_cast<double>(i) / numRings,
                      .frame = static_cast<double>(figure.frames.start)});
  }
}

bool Rainbow::stream(const Game& game) {
  // Returns before rings_ is indexed past its end. A call retires at most one ring, and the one
  // that retires the last still returns false.
  if (rainbowRingStart_ == numRings) return true;
  for (int i = rainbowRingStart_; i < numRings; ++i) {
    Ring& ring = rings_[i];
    if (i == rainbowRingStart_) {
      ring.radius += game.gameSpeed * 0.125;
      ring.radius *= game.root(1.005 + 0.09 * i / numRings);
    } else {
      // Settles at four fifths of the ring outside it.
      ring.radius = game.animateTo(ring.radius, rings_[i - 1].radius - ring.radius / 4, 4, 0.00001);
    }
    ring.frame = ring.figure.frames.loop(ring.frame + ring.figure.speed * game.gameSpeed);
  }
  if (rings_[rainbowRingStart_].radius > game.screen.HYPOTSIZE) ++rainbowRingStart_;
  return false;
}

void Rainbow::draw(const Game& game, Canvas& canvas) const {
  for (int i = rainbowRingStart_; i < numRings; ++i) {
    if (rings_[i].radius < 1) continue;
    if (i < numRings - 1) {
      drawRing(game, canvas, i);
    } else {
      drawLastFigure(game, canvas);
    }
  }
}

void Rainbow::drawRing(const Game& game, Canvas& canvas, int i) const {
  const Ring& ring = rings_[i];
  const int dir = i % 2 == 1 ? 1 : -1;
  const double turn = game.stage.milliseconds() / 5000 * dir * game.root(i + 1);
  // Near the centre the difference would be negative and put the figures on the opposite side.
  const double footing = std::max(ring.radius - characterSize, 0.0);
  const double scale = ring.radius / ring.figure.height;
  const int div = rainbowImageDiv(static_cast<double>(i) / numRings);
  for (int j = 0; j < rainbowSize; j += div) {
    const double angle = twoPi * j / rainbowSize + turn;
    // Body and fill lie 12 hues apart, half the wheel, to contrast. The mirroring follows the
    // direction of the turn, which alternates from ring to ring.
    drawPair(canvas, ring.figure.sprites,
             {.body = hue(game, i + j + rainbowSize / 2), .fill = hue(game, i + j)},
             polar(game.screen.centre(), footing, angle),
             {.frame = ring.frame, .scale = {-scale * dir, scale}, .degrees = uprightAt(angle)});
  }
}

void Rainbow::drawLastFigure(const Game& game, Canvas& canvas) const {
  const Ring& ring = rings_.back();
  const double scale = ring.radius / ring.figure.height;
  drawPair(canvas, ring.figure.sprites, {.body = game.palette.color2, .fill = game.palette.color1},
           game.screen.centre() + Vec2{0, ring.radius / 2},
           {.frame = ring.frame, .scale = {scale, scale}});
}

}  // namespace talven
