/*
 * Keeps a ring of six spots that turn from marks to dig into traps that raise spikes. Breaking a
 * spot starts the ring turning and reverses it each time; stepping on a broken one starts its
 * countdown, which step runs for all spots and draw turns into arcs and spikes. One offset serves
 * both the lookup by angle and the drawing, so what is seen and what is hit stay together.
 */
#include "bosses/hit_spots.h"

#include "foundation/audio.h"
#include "foundation/drawing.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr double attackPauseLength = 30;  // a trap waits this long, and stays out as long
constexpr double riseTime = 3;
constexpr double fullHeight = 64;
constexpr double seam = 0.01;  // between two spots
constexpr std::uint64_t flickerSalt = 104;

}  // namespace

// A trap goes through two countdowns: 30 ticks of waiting, then 30 with the spike out, after which
// it rests until it is stepped on again.
void HitSpots::Spot::countDown(Game& game) {
  if (hitSpotActive || hitSpotAttackDelay <= 0) return;
  hitSpotAttackDelay -= game.gameSpeed;
  if (hitSpotAttackDelay == riseTime && !hitSpotAttacking) playSound(game, sndBossSpike);
  if (hitSpotAttackDelay > 0) return;
  hitSpotAttacking = !hitSpotAttacking;
  if (hitSpotAttacking) hitSpotAttackDelay = attackPauseLength;
}

double HitSpots::Spot::spikeHeight() const {
  // The spike moves only in the last 3 ticks of a countdown: with 1.5 left it is 32 high, whether
  // rising or sinking. A resting trap with no delay would also come out at 64, so draw tests the
  // delay first.
  const double left = std::min(hitSpotAttackDelay / riseTime, 1.0);
  return fullHeight * (hitSpotAttacking ? left : 1 - left);
}

int HitSpots::indexAt(double theta) const {
  // A full turn holds twelve places, folded onto six spots. With no offset, 3/4 pi gives 1.5 and
  // 7/4 pi gives 7.5, and both are spot 1.
  return static_cast<int>(modAngle(theta - pi / 2 - hitSpotOffset_) / pi * numHitSpots) %
         numHitSpots;
}

void HitSpots::breakAt(double theta) {
  // The count drops whatever state the spot was in, so call this only where isActiveAt is true.
  spots_[indexAt(theta)].hitSpotActive = false;
  --numHitSpotsActive_;
  hitSpotDir_ = -hitSpotDir_;
}

bool HitSpots::step(Game& game, double theta) {
  if (numHitSpotsActive_ == 0 || numHitSpotsActive_ == numHitSpots) return false;
  Spot& underfoot = spots_[indexAt(theta)];
  // Read before the countdowns, so a spike that finishes rising in this step kills from the next
  // one. A rising spike doesn't kill yet.
  const bool deadly = underfoot.hitSpotAttacking;
  if (underfoot.hitSpotAttackDelay <= 0) underfoot.hitSpotAttackDelay = attackPauseLength;
  for (Spot& spot : spots_) spot.countDown(game);
  // The speed grows with the root of the broken spots: pi/256 per tick for one, twice that for
  // four.
  hitSpotOffset_ +=
      std::sqrt(numHitSpots - numHitSpotsActive_) * pi / 256 * hitSpotDir_ * game.gameSpeed;
  return deadly;
}

void HitSpots::draw(const Game& game, Canvas& canvas, Vec2 centre, double r, double band,
                    Color color) const {
  if (numHitSpotsActive_ == 0) return;
  const Color red = game.palette.colorRed;
  Random flicker = game.stage.jitter(flickerSalt);
  for (int i = 0; i < 2 * numHitSpots; ++i) {
    const Spot& spot = spots_[i % numHitSpots];
    const double from = pi / 2 + angleOf(i) + seam;
    const double to = pi / 2 + angleOf(i + 1);
    if (spot.hitSpotActive) {
      if (band > 0) drawArc(canvas, from, to, centre, r + band, color);
    } else if (spot.hitSpotAttackDelay <= 0) {
      drawArc(canvas, from, to, centre, r + 5, red);
    } else if (spot.spikeHeight() == 0) {
      drawArc(canvas, from, to, centre, r + flicker.whole(3, 4), red);
    } else {
      const Vec2 tip = polar(centre, r + spot.spikeHeight(), (from + to) / 2);
      canvas.polygon(std::array{polar(centre, r, from), tip, polar(centre, r, to)}, red);
    }
  }
}

}  // namespace talven
