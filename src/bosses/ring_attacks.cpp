/*
 * Cycles the spikes through rest, prepare and attack. The caller runs step until it returns true
 * and then calls nextPhase, which resets the timer, swaps the sounds and, on leaving rest, picks a
 * pattern and marks the spikes that open it. Spike heights carry over between phases and ease
 * towards their targets, while the flags beside them tell which spikes are readying or out. Both
 * strikes and draw place the spikes through angleAt.
 */
#include "bosses/ring_attacks.h"

#include "foundation/audio.h"
#include "foundation/game.h"
#include "platform/canvas.h"

namespace talven {
namespace {

constexpr double spikeReadySize = 16;
constexpr double attackPause = 30;
constexpr double attackSpeed = 0.02;  // of the comb
constexpr double barrageLength = 12;
constexpr double barrageTotalLength = 40;
constexpr double sweepStay = 10;  // ticks for which each of its spikes is out

struct Timing {
  double attackDelay, attackLength;
};
// Indexed by the enum's order, so the rows must follow Pattern: the wall, which is last, prepares
// for 60 ticks and attacks for 30.
constexpr Timing timingOf(RingAttacks::Pattern pattern) {
  constexpr std::array<Timing, 4> timings{{{30, 60}, {30, 90}, {30, 60}, {60, 30}}};
  return timings[static_cast<std::size_t>(pattern)];
}

}  // namespace

void RingAttacks::arm(int bHealth) {
  // The index is the health, from 0 to 3; at throws beyond that. In each row numSpikes is a
  // multiple of spikeInterval (12 by 4, 20 by 5, 24 by 8), so the groups close evenly round the
  // ring.
  constexpr std::array<Armament, 4> byHealth{{{12, 4, 128}, {12, 4, 128}, {20, 5, 128}, {}}};
  bHealth_ = bHealth;
  armament_ = byHealth.at(bHealth);
  spikes_ = {};
  phase_ = Phase::rest;
  attackTimer_ = 0;
}

bool RingAttacks::step(Game& game) {
  attackTimer_ += game.gameSpeed;
  if (phase_ == Phase::rest) {
    retract(game);
    return attackTimer_ >= attackPause;
  }
  if (phase_ == Phase::prepare) {
    setScreenShake(game, 1, 1);
    for (RingSpike& spike : spikes_) {
      if (spike.spikeReadying == 0) continue;
      spike.spikeHeight = game.animateTo(spike.spikeHeight, spikeReadySize, 4, 2);
    }
    return attackTimer_ >= timingOf(pattern_).attackDelay;
  }
  setScreenShake(game, 1, 3);
  switch (pattern_) {
    case Pattern::comb: stepComb(game); break;
    case Pattern::barrage: stepBarrage(game); break;
    case Pattern::sweep: stepSweep(game); break;
    case Pattern::wall: stepWall(game); break;
  }
  // Stays true until nextPhase resets the timer, so a caller may put that call off while the
  // attack runs on.
  return attackTimer_ >= timingOf(pattern_).attackLength;
}

void RingAttacks::nextPhase(Game& game) {
  attackTimer_ = 0;
  switch (phase_) {
    case Phase::rest:
      playSoundLoop(game, sndBoss2Prepare);
      choosePattern(game);
      phase_ = Phase::prepare;
      break;
    case Phase::prepare:
      stopSound(game, sndBoss2Prepare);
      playSoundLoop(game, sndBoss2Attack);
      phase_ = Phase::attack;
      break;
    case Phase::attack:
      stopSound(game, sndBoss2Attack);
      for (RingSpike& spike : spikes_) spike = {.spikeHeight = spike.spikeHeight};
      phase_ = Phase::rest;
      break;
  }
}

void RingAttacks::retract(const Game& game) {
  for (RingSpike& spike : spikes_) spike.spikeHeight = game.animateTo(spike.spikeHeight, 0, 4, 1);
}

void RingAttacks::choosePattern(Game& game) {
  constexpr std::array others{Pattern::comb, Pattern::barrage, Pattern::sweep};
  pattern_ = attackNum_ == 2 ? Pattern::wall : game.random.pick(others);
  attackNum_ = (attackNum_ + 1) % 3;
  attackDir_ = game.random.sign();
  const int choices = pattern_ == Pattern::barrage ? armament_.spikeInterval : numSpikes();
  attackStep_ = game.random.whole(choices - 1);
  // Undoes the comb's turning. The wall's openings then lie at angles 0 and pi, where
  // objBossPlanet2 puts its gap.
  spikeOffset_ = 0;
  for (int i = 0; i < numSpikes(); ++i) spikes_[i].spikeReadying = opensWith(i);
}

bool RingAttacks::opensWith(int i) const {
  const int half = numSpikes() / 2;
  switch (pattern_) {
    case Pattern::comb: return i % armament_.spikeInterval == 0;
    case Pattern::barrage: return i % armament_.spikeInterval == attackStep_;
    case Pattern::sweep: return i == attackStep_;
    // With 24 spikes, 11 and 12 stay down, as do 23 and 0, which leaves openings two spikes wide,
    // centred on pi and 0.
    default: return i % half != 0 && i % half != half - 1;
  }
}

void RingAttacks::shoot(Game& game, RingSpike& spike, bool audible) const {
  // The exact match holds on the step in which a spike leaves the ready height, so a shot sounds
  // once.
  if (audible && spike.spikeHeight == spikeReadySize) playSound(game, sndBossSpike);
  spike.spikeReadying = 0;
  spike.spikeHeight = game.animateTo(spike.spikeHeight, armament_.spikeSize, 1 + bHealth_, 1);
}

void RingAttacks::stepComb(Game& game) {
  for (int i = 0; i < numSpikes(); i += armament_.spikeInterval) shoot(game, spikes_[i]);
  spikeOffset_ += attackSpeed * attackDir_ * game.gameSpeed;
}

void RingAttacks::stepBarrage(Game& game) {
  const int groups = armament_.spikeInterval;
  const double beat = std::fmod(attackTimer_, barrageTotalLength);
  // When a volley ends, the shift is at least 1 and less than the group count, so the next group
  // differs from the last: from group 6 of 8, a shift of 5 gives 3. That group stays ready until
  // the beat wraps at 40.
  if (beat == barrageLength)
    attackStep_ = (attackStep_ + game.random.whole(1, groups - 1)) % groups;
  for (int i = 0; i < numSpikes(); ++i) {
    RingSpike& spike = spikes_[i];
    if (i % groups != attackStep_) {
      spike = {.spikeHeight = game.animateTo(spike.spikeHeight, 0, 4, 1)};
    } else if (beat < barrageLength) {
      shoot(game, spike);
    } else {
      spike.spikeReadying = 1;
      spike.spikeHeight = game.animateTo(spike.spikeHeight, spikeReadySize, 4, 2);
    }
  }
}

void RingAttacks::stepSweep(Game& game) {
  if (std::fmod(attackTimer_, 10 - bHealth_) == 0) {
    // Adding numSpikes keeps the sum from going negative: backwards from 0, -1 + 24 gives 23.
    attackStep_ = (attackStep_ + attackDir_ + numSpikes()) % numSpikes();
    spikes_[attackStep_].spikeReadying = 1;
  }
  // No spike starts in the last 10 ticks, so those already out can finish their stay.
  const bool timeLeft = attackTimer_ <= timingOf(pattern_).attackLength - sweepStay;
  for (RingSpike& spike : spikes_) {
    if (spike.spikeReadying > 0 && timeLeft) {
      spike.spikeReadying -= game.gameSpeed;
      spike.spikeHeight = game.animateTo(spike.spikeHeight, spikeReadySize, 4, 1);
      if (spike.spikeReadying > 0) continue;
      spike.spikeAttacking = sweepStay;
      playSound(game, sndBossSpike);
    } else if (spike.spikeAttacking > 0) {
      spike.spikeAttacking -= game.gameSpeed;
      shoot(game, spike, false);
    } else {
      spike = {.spikeHeight = game.animateTo(spike.spikeHeight, 0, 4, 1)};
    }
  }
}

void RingAttacks::stepWall(Game& game) {
  for (int i = 0; i < numSpikes(); ++i) {
    if (opensWith(i)) shoot(game, spikes_[i], i <= numSpikes() / 4);
  }
}

double RingAttacks::angleAt(double i) const { return i / numSpikes() * twoPi + spikeOffset_; }

// The default 64 just spans one ringWidth of objBossPlanet2; longer spikes reach past it.
bool RingAttacks::piercesRim() const { return armament_.spikeSize > Armament{}.spikeSize; }

bool RingAttacks::strikes(double theta, double halfWidth) const {
  if (phase_ != Phase::attack) return false;
  for (int i = 0; i < numSpikes(); ++i) {
    // Spikes at ready height or lower do no harm, and the angle tested is that of the tip, half a
    // step past angleAt(i).
    if (spikes_[i].spikeHeight > spikeReadySize && isWithin(theta, angleAt(i + 0.5), halfWidth)) {
      return true;
    }
  }
  return false;
}

void RingAttacks::draw(Canvas& canvas, Vec2 centre, double r, Color color) const {
  const bool blink = static_cast<int>(attackTimer_ / 4) % 2 == 0;
  const double base = r - 2;
  for (int i = 0; i < numSpikes(); ++i) {
    const RingSpike& spike = spikes_[i];
    if (spike.spikeHeight <= 0) continue;
    canvas.polygon(std::array{polar(centre, base, angleAt(i)),
                              polar(centre, base + spike.spikeHeight, angleAt(i + 0.5)),
                              polar(centre, base, angleAt(i + 1))},
                   {color, spike.spikeReadying > 0 && blink ? 0.5 : 1});
  }
}

}  // namespace talven
