#include "autopilot/outlook.h"

#include <algorithm>
#include <span>

#include "play/level_controller.h"
#include "vorlane/vorl_game.h"

namespace talven {
namespace {

// A landing, and a dig for each character.
constexpr int featsPerRow = 3;
// A boss keeps the characters waiting long for their chance, and that is no dead end.
constexpr double featWorthInFight = 4000;

double arcBetween(double from, double to) { return std::abs(shorterTurn(from, to)); }

int featsOn(int row, const Walker& player) {
  int feats = row * featsPerRow;
  for (int c = 0; c < player.numDuet; ++c) feats += player.chars[c].charFlipped;
  return feats;
}

bool matches(std::optional<int> shade, const DigGap& gap) {
  return shade && *shade % 2 == gap.digShade % 2;
}

// On the colour core, by way of the paint that the gap asks for.
double walkToGap(const Walker& player, int c, const DigGaps& gaps, int g,
                 std::span<const ColorPoint> paints) {
  const double from = player.thetaOf(c);
  const double to = gaps.centreOf(g);
  if (paints.empty() || matches(player.chars[c].charShade, gaps[g])) return arcBetween(from, to);
  double walk = twoPi;
  for (const ColorPoint& paint : paints) {
    if (!matches(paint.colorShade, gaps[g])) continue;
    walk = std::min(walk, arcBetween(from, paint.colorTheta) + arcBetween(paint.colorTheta, to));
  }
  return walk;
}

// The shortest walk that brings a character who is still outside to a gap that it can use.
double walkToDig(const Game& game, const Walker& player, const DigGaps& gaps,
                 std::span<const ColorPoint> paints = {}) {
  std::optional<double> shortest;
  for (int c = 0; c < player.numDuet; ++c) {
    for (int g = 0; g < player.numDuet; ++g) {
      if (player.chars[c].charFlipped || gaps[g].invertTarget == 0) continue;
      if (checkLvlInvert(game.core) && g != c) continue;
      const double walk = walkToGap(player, c, gaps, g, paints);
      shortest = std::min(walk, shortest.value_or(walk));
    }
  }
  return std::max(shortest.value_or(0) - INVERTARC / 2, 0.0);
}

// A duet may take either twin.
double walkToJump(const Walker& player, double childT) {
  constexpr double reach = 0.5;
  const double arc = arcBetween(player.theta, childT);
  return std::max((player.numDuet == 2 ? std::min(arc, pi - arc) : arc) - reach, 0.0);
}

int featsIn(const Level& level) {
  const objPlanet& planet = level.current();
  if (level.finale) {
    const bool caught = planet.spikes.empty();
    return planet.row * featsPerRow + !level.player.playerAllFlipped() + caught;
  }
  const int row = planet.isBoss ? level.planets[planet.parent].row + 1 : planet.row;
  // A strike may throw the character back a row, and is still a gain.
  const int strikesLeft = level.fight ? level.fight->strikesLeft() : 0;
  return featsOn(row - strikesLeft, level.player);
}

double walkIn(const Game& game, const Level& level) {
  if (level.finale || (level.fight && level.fight->digStrikes(level))) return 0;
  const objPlanet& planet = level.current();
  if (level.player.playerAllFlipped()) {
    const objPlanet* child = level.planets.find(planet.child);
    return child && !level.rules.concentric ? walkToJump(level.player, child->t) : 0;
  }
  if (!checkLvlColor(game.core)) return walkToDig(game, level.player, planet.gaps);
  return walkToDig(game, level.player, planet.gaps, planet.colorPoints);
}

}  // namespace

Outlook judgeLevel(const Game& game) {
  const Level& level = game.room.as<objGame>()->level();
  return {.player = level.player,
          .planetR = level.current().r,
          .lost = level.death.running(),
          .won = level.finale ? level.finale->allCaught() : level.onGoal() || level.bossDying(),
          .feats = featsIn(level),
          .walk = walkIn(game, level),
          .featWorth = level.fight ? featWorthInFight : Outlook{}.featWorth};
}

Outlook judgeRun(const Game& game, int goalRow) {
  const objVorlGame& run = *game.room.as<objVorlGame>();
  const objVorlPlanet& planet = run.planet();
  const bool inside = run.player().playerAllFlipped();
  return {.player = run.player(),
          .planetR = planet.r,
          .lost = run.death().has_value(),
          .won = planet.row == goalRow && inside,
          .feats = featsOn(planet.row, run.player()),
          .walk = inside ? walkToJump(run.player(), run.chain().children().front().t)
                         : walkToDig(game, run.player(), planet.gaps)};
}

}  // namespace talven
