/*
 * Holds what a planet does in a step apart from its growth: gaps ease, light up and turn,
 * ornaments come and go, and spikes chase, walk and flip. Much of it depends on the ChainPlace,
 * where rowsOut is negative for the next row, 0 for the characters' planet and 1 for the one just
 * left.
 */
#include "vorlane/vorl_planet.h"

#include "foundation/frames.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr double batHeight = characterSize - 16;  // in from the rim

double vorlSpikeR(const objVorlPlanet& planet, const Spike& spike, int rowsOut, double standingR) {
  if (!spike.kind.spikeFlying || rowsOut >= 2) return planet.r;
  // On a small planet r - batHeight would fall to zero or below; the second term, which goes with
  // the scale, takes over there.
  const double floating = std::max(planet.r - batHeight, batHeight * planet.scale);
  if (rowsOut <= 0) return floating;
  // On the planet just left, bats rise to the rim to make room for the new one.
  const double risen = (standingR - vorlChildR) / (vorlInvertMin - vorlChildR);
  // With standingR half way from vorlChildR to vorlInvertMin, bats are half way to the rim; past
  // vorlInvertMin they stay on it.
  return std::lerp(floating, planet.r, std::min(risen, 1.0));
}

}  // namespace

objVorlPlanet::objVorlPlanet(Vec2 centre, int numDuet) : numGaps(numDuet), pos(centre) {
  gaps.digSpeed = 0;
}

objVorlPlanet::objVorlPlanet(int row, const Row& plan, double thetaSpeed, int numDuet)
    : row(row),
      plan(plan),
      numGaps(numDuet),
      childT(plan.childT),
      gaps(plan),
      spikeSpeed(thetaSpeed) {
  gaps.digSpeed = thetaSpeed;
  // Each planned spike must have an angle. The generator can give more than a full turn, which
  // modAngle brings back.
  for (const RowSpike& spike : plan.spikes) spikes.emplace_back(spike, modAngle(*spike.spikeTheta));
}

GapSet objVorlPlanet::vorlCheckCanDig(const Walker& player, int c) const {
  return {gaps.admits(player, 0, c), gaps.admits(player, 1, c)};
}

void objVorlPlanet::updateGaps(Game& game, const Walker& player, ChainPlace place) {
  // On row 0 the gap lights up only once the planet has grown to vorlInvertMin.
  const bool ready = r >= vorlInvertMin || row > 0;
  for (int g = 0; g < numGaps; ++g) {
    DigGap& gap = gaps[g];
    if (place.stoodOn) {
      gap.highlight(game, ready && (gaps.admits(player, g, 0) || gaps.admits(player, g, 1)));
    }
    if (place.rowsOut < 0) gap.showFromAfar();
    gap.easeLip(game);

    // Once all gaps have shut, what is left of them spins away.
    if (gap.easeArc(game) && gaps[0].invertArc <= 0 && gaps[numGaps - 1].invertArc <= 0) {
      gaps.movingDig = true;
      gaps.invertDir = isFlipped() ? 1 : -1;
    }
    if (place.rowsOut <= 1 && gap.invertArc == 0) {
      invertLineSize[g] = game.animateTo(invertLineSize[g], 0, 4, 0.05);
    }
  }
}

void objVorlPlanet::updateOrnaments(const Game& game, ChainPlace place, bool tutorial) {
  // With a single gap both tests read the same one.
  const bool dugThrough = gaps[0].invertArc < INVERTARC && gaps[numGaps - 1].invertArc < INVERTARC;
  if (dugThrough) scoreSize = game.animateTo(scoreSize, 1, 3, 0.05);
  if (place.rowsOut >= 2 && !tutorial) webLength = game.animateTo(webLength, 1, 7, 0.01);
  obAlpha = game.linLerp(obAlpha, place.stoodOn ? 1 : 0, 0.1);
}

void objVorlPlanet::updateSpikes(const Game& game, const Walker& player, ChainPlace place,
                                 double standingR) {
  const bool visited = place.rowsOut == 0;
  // The delay runs down only at rowsOut 0, so doubles on the next row do not use it up before the
  // landing.
  if (visited) spikeDoubleDelay -= game.gameSpeed;
  for (VorlSpike& spike : spikes) {
    // Kept as a function because walking may change the answer before animate asks again.
    const auto chasing = [&] {
      return spike.kind.spikeChaser && place.stoodOn &&
             spike.checkCanChase(player, r, vorlInvertMin);
    };
    spike.spikeR = vorlSpikeR(*this, spike, place.rowsOut, standingR);
    if (chasing()) spike.walk(chaseSpeed(player.gait, game.gameSpeed, r, vorlInvertMin));
    if (spike.movingSpikes) spike.walk(spikeSpeed * game.gameSpeed);
    if (spike.kind.spikeDouble && spikeDoubleDelay <= 0) spike.stepFlip(game.gameSpeed, visited);
    spike.animate(SPIKEIMSPEED * game.gameSpeed, chasing());
  }
}

void objVorlPlanet::turn(const Game& game) {
  gaps.moveApart(game);
  gaps.turn(game);
  t = modAngle(t + tSpeed * game.gameSpeed);
}

}  // namespace talven
