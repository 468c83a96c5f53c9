/*
 * Controls the two gaps through which characters pass between a planet's outside and inside: their
 * place, their width and their look. A gap's arc and lip each have a current value and a target;
 * highlight and digThrough set targets, and easeArc and easeLip bring the values to them over
 * later steps. The second gap is placed by its distance from the first, so turn carries both along
 * while moveApart changes only how they lie to each other, save for the chain, which also walks
 * the first.
 */
#include "play/dig_gaps.h"

#include "foundation/audio.h"
#include "foundation/drawing.h"
#include "foundation/game.h"

namespace talven {
namespace {

constexpr double arcStride = pi / 64;  // per step

// Like an inchworm: gap 1 walks away from gap 0, round to its other side, then gap 0 walks on.
void moveChain(DigGaps& gaps, double gameSpeed) {
  const double stride = Row::invertMoveSpeed * gameSpeed;
  if (!gaps.invertMovingMain) {
    gaps.invertDist += stride;
    if (gaps.invertDist < twoPi - INVERTARC) return;
    // Stops one arc short of a full turn, where gap 1 has come right up to gap 0 from behind.
    gaps.invertDist = twoPi - INVERTARC;
  } else {
    gaps.invertStart += stride;
    // The distance shrinks by what the start gains, so gap 1 stands still while gap 0 walks toward
    // it.
    gaps.invertDist -= stride;
    if (gaps.invertDist > INVERTARC) return;
    gaps.invertStart -= (INVERTARC - gaps.invertDist) * gameSpeed;
    gaps.invertDist = INVERTARC;
  }
  gaps.invertMovingMain = !gaps.invertMovingMain;
}

}  // namespace

void DigGap::highlight(Game& game, bool diggable) {
  // The old target is tested before the next line replaces it, so the sound plays once when the
  // gap lights up and not on each later call.
  if (diggable && invertMarginTarget != lipLit) playSound(game, sndHighlight);
  invertMarginTarget = diggable ? lipLit : invertTarget == 0 ? 0 : lipOpen;
}

void DigGap::showFromAfar() {
  invertMargin = invertMarginTarget = lipFar;
  invertArc = invertTarget = INVERTARC;
}

void DigGap::easeLip(const Game& game) {
  invertMargin = game.linLerp(invertMargin, invertMarginTarget, 1);
}

bool DigGap::easeArc(const Game& game) {
  // A gap closes only after its lip has gone flat, but opens to INVERTARC without waiting.
  if (invertArc == invertTarget || (invertMargin != 0 && invertTarget != INVERTARC)) return false;
  invertArc += sign(invertTarget - invertArc) * arcStride;
  invertArc = game.animateTo(invertArc, invertTarget, 8, arcStride);
  return true;
}

DigGaps::DigGaps(const Row& row)
    : gap{DigGap{.digShade = row.digShade[0]}, DigGap{.digShade = row.digShade[1]}},
      invertStart(modAngle(row.invertStart)),
      invertDist(row.invertDist),
      invertDir(row.invertDir),
      invertToggle(row.invertToggle),
      movingDig(row.movingDig),
      invertDistMoving(row.invertDistMoving),
      invertDistMoveType(row.invertDistMoveType) {}

bool DigGaps::admits(const Walker& walker, int g, int c) const {
  // A lone walker can use gap 0 only.
  if (g >= walker.numDuet || c >= walker.numDuet) return false;
  if (gap[g].invertMarginTarget == 0 || walker.chars[c].charFlipped) return false;
  return isWithin(walker.thetaOf(c), centreOf(g), gap[g].invertArc / 2);
}

void DigGaps::moveApart(const Game& game) {
  if (!invertDistMoving) return;
  const double time = game.run.lvlTime;
  // Swings between INVERTARC and pi - INVERTARC, which keeps the gaps at least one arc apart and
  // within half a turn.
  const auto halfSwing = [time] { return pi / 2 + std::sin(time / 15) * (pi / 2 - INVERTARC); };
  switch (invertDistMoveType) {
    case INVERTSIN: invertDist = pi + std::sin(time / 30) * (pi - INVERTARC); break;
    case INVERTHALFSIN: invertDist = halfSwing(); break;
    case INVERTHALFSIN2: invertDist = -halfSwing(); break;
    case INVERTCHAIN: moveChain(*this, game.gameSpeed); break;
  }
}

void DigGaps::turn(const Game& game) {
  if (movingDig) invertStart = modAngle(invertStart + digSpeed * invertDir * game.gameSpeed);
}

void DigGaps::drawLip(Canvas& canvas, int g, Vec2 centre, double r, Color color) const {
  const double half = gap[g].invertArc / 2;
  drawArc(canvas, centreOf(g) - half, centreOf(g) + half, centre, r + gap[g].invertMargin + 1,
          color);
}

void DigGaps::drawWedge(Canvas& canvas, int g, Vec2 centre, double r, double inset,
                        Color color) const {
  const double half = gap[g].invertArc / 2;
  const double lip = gap[g].invertMargin;
  const bool thin = lip < DigGap::lipLit;
  // At the middle of the gap the wedge reaches the centre's shift plus its radius: r - inset + 3 *
  // lip while thin, and r + lip - 3 once lit.
  drawArc(canvas, centreOf(g) - half, centreOf(g) + half,
          polar(centre, thin ? 2 * lip : inset, centreOf(g)), r - inset + lip - (thin ? 0 : 3),
          color);
}

GapSet gapsToPass(const Character& character, GapSet now, bool both) {
  const GapSet canDig{now[0] || character.charWillDig[0], now[1] || character.charWillDig[1]};
  // When both gaps are possible but one must be chosen, gap 0 wins if it is open to the character
  // now, otherwise gap 1: now {false, true} with a pending dig at gap 0 gives {false, true}.
  return canDig[0] && canDig[1] && !both ? GapSet{now[0], !now[0]} : canDig;
}

void digThrough(Game& game, Character& character, DigGaps& gaps, GapSet passed) {
  playSound(game, character.charFlipped ? sndDigOut : sndDigIn);
  setScreenShake(game, 2, 3);
  // The sound above goes by the side being left and the targets below by the side reached, so the
  // flip has to stand between them. Going in closes the gaps passed, and coming out opens them.
  character.charFlipped = !character.charFlipped;
  for (const int g : {0, 1}) {
    if (passed[g]) gaps[g].invertTarget = character.charFlipped ? 0 : INVERTARC;
  }
  gaps.invertToggle = false;
}

}  // namespace talven
