/*
 * Holds what a spike does by itself, and places the spikes of a row. The kind decides which calls
 * apply: stepFlip for doubles, animateJumper for jumpers, animate for the others. stepFlip sets
 * spikeRotating, and that one flag starts the flip frames, keeps a rim spike from chasing and
 * makes meets fail. spikeImage is the running frame; hiding and revealing replace it only in the
 * drawing, so the animation goes on from where it was.
 */
#include "play/spike.h"

#include "foundation/frames.h"
#include "foundation/maths.h"

namespace talven {
namespace {

constexpr double clusterSpacing = pi / 16;

constexpr FrameRange plainStand{FRAMESPIKESTANDSTART, FRAMESPIKESTANDEND};
constexpr FrameRange plainWalk{FRAMESPIKEWALKSTART, FRAMESPIKEWALKEND};
constexpr FrameRange tallStand{FRAMETSPIKESTART, FRAMETSPIKEEND};
constexpr FrameRange chaserStand{FRAMECSPIKESTART, FRAMECSPIKEEND};
constexpr FrameRange chaserRun{FRAMECSPIKERUNSTART, FRAMECSPIKERUNEND};
constexpr FrameRange batFly{FRAMEFSPIKEFLYSTART, FRAMEFSPIKEFLYEND};
constexpr FrameRange batChaserFly{FRAMECFSPIKESTART, FRAMECFSPIKEEND};
constexpr FrameRange batChaserRun{FRAMECFSPIKECHASESTART, FRAMECFSPIKECHASEEND};
constexpr FrameRange doubleStand{FRAMEDSPIKESTANDSTART, FRAMEDSPIKESTANDEND};
constexpr FrameRange doubleWalk{FRAMEDSPIKEWALKSTART, FRAMEDSPIKEWALKEND};
constexpr FrameRange doubleChaserStand{FRAMECDSPIKESTART, FRAMECDSPIKEEND};
constexpr FrameRange doubleChaserRun{FRAMECDSPIKERUNSTART, FRAMECDSPIKERUNEND};
constexpr FrameRange jumperStand{FRAMEJSPIKESTANDSTART, FRAMEJSPIKESTANDEND};
constexpr FrameRange jumperWalk{FRAMEJSPIKEWALKSTART, FRAMEJSPIKEWALKEND};
constexpr FrameRange jumperFly{FRAMEJSPIKEJUMPINGSTART, FRAMEJSPIKEJUMPINGEND};
constexpr FrameRange jumperLand{FRAMEJSPIKELANDSTART, FRAMEJSPIKELANDEND};

struct FlipFrames {
  int start, turn, end;
  int after;  // where the animation goes on
};

FlipFrames flipFrames(SpikeKind kind) {
  if (kind.spikeChaser) {
    return {FRAMECDSPIKEFLIPSTART, FRAMECDSPIKEFLIPSWITCH, FRAMECDSPIKEFLIPEND, FRAMECDSPIKESTART};
  }
  return {FRAMEDSPIKEFLIPSTART, FRAMEDSPIKEFLIPSWITCH, FRAMEDSPIKEFLIPEND, FRAMEDSPIKEWALKSTART};
}

// A chase opens with a start of surprise.
double chaseLoop(double frame, int surprise, FrameRange run) {
  // A frame below the surprise is lifted to it, so a chaser enters from its standing frames only
  // if they have lower numbers.
  return frame < surprise ? surprise : run.leadIn(frame);
}

double doubleFrame(const Spike& spike, double frames, bool chasing) {
  const double frame = spike.spikeImage;
  if (spike.spikeRotating) {
    const FlipFrames flip = flipFrames(spike.kind);
    // A frame from outside the flip, such as a walking one, jumps to its start. Later steps play
    // it through and leave at `after`.
    if (frame < flip.start || frame >= flip.end) return flip.start;
    return frame + frames >= flip.end ? flip.after : frame + frames;
  }
  if (chasing) return chaseLoop(frame + frames, FRAMECDSPIKESURPRISE, doubleChaserRun);
  if (spike.kind.spikeChaser) return doubleChaserStand.fullLoop(frame + frames / 2);
  if (spike.movingSpikes) return doubleWalk.leadIn(frame + frames);
  return doubleStand.fullLoop(frame + frames / 2);
}

double nextFrame(const Spike& spike, double frames, bool chasing) {
  const SpikeKind kind = spike.kind;
  const double next = spike.spikeImage + frames;
  // The order matters: a chaser may also be a bat or a double, and those have their own chase
  // frames, so they are sorted out before the plain chaser.
  if (kind.spikeFlying) {
    if (!kind.spikeChaser) return batFly.loop(next);
    if (!chasing) return batChaserFly.loop(next);
    return chaseLoop(next, FRAMECFSPIKESURPRISE, batChaserRun);
  }
  if (kind.spikeDouble) return doubleFrame(spike, frames, chasing);
  if (kind.spikeTall) return tallStand.fullLoop(next);
  if (chasing) return chaseLoop(next, FRAMECSPIKESURPRISE, chaserRun);
  if (kind.spikeChaser) return chaserStand.loop(next);
  if (spike.movingSpikes) return plainWalk.leadIn(next);
  return plainStand.fullLoop(next);
}

FrameRange hideFrames(SpikeKind kind) {
  if (kind.spikeFlying) return {FRAMEFSPIKEHIDESTART, FRAMEFSPIKEHIDEEND};
  if (kind.spikeDouble) return {FRAMEDSPIKEHIDESTART, FRAMEDSPIKEHIDEEND};
  if (kind.spikeJumping) return {FRAMEJSPIKEHIDESTART, FRAMEJSPIKEHIDEEND};
  if (kind.spikeTall) return {FRAMETSPIKEHIDESTART, FRAMETSPIKEHIDEEND};
  return {FRAMESPIKEHIDESTART, FRAMESPIKEHIDEEND};
}

double shownFrame(const Spike& spike) {
  const auto [start, end] = hideFrames(spike.kind);
  // Both counters begin at 1 because 0 means not running. At 3, hiding shows start + 2, and
  // revealing plays the same frames backward and shows end - 2.
  if (spike.spikeHiding > 0) return std::min<double>(start + spike.spikeHiding - 1, end);
  if (spike.spikeRevealing > 0) return end - (spike.spikeRevealing - 1);
  return spike.spikeImage;
}

}  // namespace

// The angle comes from `theta`, since the row's own spikeTheta may be empty.
Spike::Spike(const RowSpike& row, double theta)
    : kind(row.kind),
      spikeTheta(theta),
      homeTheta(theta),
      spikeDir(row.spikeDir),
      movingSpikes(row.movingSpikes),
      spikeTimer(row.spikeTimer),
      restartTimer(row.spikeTimer),
      doubleSpikeLength(row.spikeDoubleLength),
      spikeHidden(row.spikeHidden),
      spikeShade(row.spikeShade) {}

void Spike::walk(double angle) { spikeTheta = modAngle(spikeTheta + angle * spikeDir); }

bool Spike::checkCanChase(const Walker& walker, double planetR, double invertMin) const {
  if (kind.spikeFlying) {
    // A bat hunts inside the ring, so the characters must be nearer the centre than the rim. The
    // spikes below stand on the rim and need them at or beyond it, with at least one on the
    // spike's own side.
    return planetR >= invertMin && walker.r < planetR && walker.playerAnyFlipped();
  }
  if (spikeRotating || walker.r < planetR) return false;
  return spikeOutside ? !walker.playerAllFlipped() : walker.playerAnyFlipped();
}

void Spike::stepFlip(double gameSpeed, bool visited) {
  // A spike that rests inside an unvisited planet keeps its timer frozen; one that is outside or
  // in mid-flip runs on.
  if (!visited && !spikeOutside && !spikeRotating) return;
  spikeTimer += gameSpeed;
  if (spikeRotating) {
    const FlipFrames flip = flipFrames(kind);
    const double frames = spikeTimer * SPIKEIMSPEED;
    if (frames == flip.turn - flip.start) spikeOutside = !spikeOutside;
    if (frames > flip.end - flip.start) spikeRotating = false;
  } else if (spikeTimer >= doubleSpikeLength) {
    spikeRotating = true;
    // The timer restarts when a flip begins, not when it ends, so a length of 70 covers the flip
    // and the rest after it.
    spikeTimer = 0;
  }
}

void Spike::animate(double frames, bool chasing) { spikeImage = nextFrame(*this, frames, chasing); }

bool Spike::animateJumper(double frames, bool onRim) {
  if (!onRim) {
    spikeImage = jumperFly.loop(spikeImage + frames);
    return false;
  }
  // A flying frame on the rim means that it has just touched down. The switch to a landing frame
  // makes the next step miss this test, so true is returned once per landing.
  if (jumperFly.holds(spikeImage)) {
    spikeImage = jumperLand.start;
    return true;
  }
  // Crouch and landing play straight through without looping. Both are judged before the frame
  // advances, so the step that leaves the landing still returns early and the next one picks the
  // stand or walk loop.
  const bool crouching = spikeTimer <= SPIKEJUMPLENGTH && spikeImage > FRAMEJSPIKEJUMPSTART &&
                         spikeImage < FRAMEJSPIKEJUMPEND;
  const bool landing = jumperLand.holds(spikeImage);
  spikeImage += frames;
  if (crouching || landing) return false;
  spikeImage = movingSpikes ? jumperWalk.leadIn(spikeImage) : jumperStand.fullLoop(spikeImage);
  return false;
}

bool Spike::meets(const Walker& walker, int c, double halfWidth) const {
  if (spikeRotating || spikeR == 0 || spikePreview > 0) return false;
  // A flipped character is on the inner side, so it meets a spike that is not outside.
  return walker.chars[c].charFlipped != spikeOutside &&
         isWithin(walker.thetaOf(c), spikeTheta, halfWidth);
}

double Spike::flipFade() const {
  const FlipFrames flip = flipFrames(kind);
  if (!spikeRotating || spikeImage <= flip.start || spikeImage >= flip.end) return 1;
  // The distance counts from the start before the turn frame and to the end after it. One frame
  // away gives 0.5, and two or more give 0.
  const double fromEnd = spikeImage < flip.turn ? spikeImage - flip.start : flip.end - spikeImage;
  return std::max(0.0, 1 - fromEnd / 2);
}

void Spike::draw(Canvas& canvas, Vec2 planetCentre, double planetScale, SpritePair sprites,
                 PairColors colors, double size, double turnDegrees) const {
  const bool previewing = spikePreview > 0;
  // The blink changes every 4 ticks: hidden from 4 up to 8, shown from 8 up to 12.
  if (previewing && static_cast<int>(spikePreview / 4) % 2 == 1) return;
  const double foot = spikeOutside ? spikeR + 1 : spikeR - 4 * planetScale;
  // Inside the rim the sprite is turned by 180 degrees, which also reverses left and right. The
  // opposite sign of the horizontal scale makes up for that, so spikeDir points the same way round
  // on both sides.
  drawPair(canvas, sprites, colors, polar(planetCentre, foot, spikeTheta),
           {.frame = shownFrame(*this),
            .scale = {size * spikeDir * (spikeOutside ? -1 : 1), std::abs(size)},
            .degrees = uprightAt(spikeTheta) + (spikeOutside ? 0 : 180) + turnDegrees,
            .paint = {white, previewing ? 0.5 : 1}});
}

std::vector<Spike> placeSpikes(const Row& row, int numDuet, Random& random) {
  std::vector<Spike> spikes;
  if (row.spikes.empty()) return spikes;
  const bool clustered = random.coin();
  // For one character, a gap centred on pi / 2 ends at 2pi / 3, and the room of 5pi / 3 reaches
  // round to its other edge at pi / 3. For two the room is 2pi / 3, which stops at 4pi / 3, where
  // a gap on the opposite side would begin. Only the first position is kept clear this way.
  const double room = twoPi / numDuet - INVERTARC;
  const double start = modAngle(modAngle(row.invertStart) + INVERTARC / 2 + random.real(room));

  const double count = static_cast<double>(row.spikes.size());
  const auto automatic = [&](double i) {
    if (!clustered) return start + twoPi * i / count;
    // For two characters the later half moves across the planet: 4 spikes get 0, pi / 16, pi + 2pi
    // / 16 and pi + 3pi / 16 past the start.
    return start + clusterSpacing * i + (numDuet > 1 && i >= count / 2 ? pi : 0);
  };
  for (const RowSpike& spike : row.spikes) {
    // The index counts the spikes already placed, so one with a fixed angle still uses up its slot
    // in the pattern.
    const double theta = spike.spikeTheta.value_or(automatic(static_cast<double>(spikes.size())));
    spikes.emplace_back(spike, modAngle(theta));
  }
  return spikes;
}

double chaseSpeed(const Gait& gait, double gameSpeed, double planetR, double invertMin) {
  // The angle halves when the radius doubles. Below invertMin the radius counts as invertMin, so a
  // shrinking planet does not make the chaser turn ever faster.
  return gait.moveSpeedMax / (twoPi * std::max(planetR, invertMin)) * gameSpeed;
}

}  // namespace talven
