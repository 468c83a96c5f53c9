/*
 * Builds planets from the level's row table and links them into a chain. makePlanet creates and
 * links a bare planet, and addRowPlanet fills it from the row that level.currentRow names, so the
 * row number has to be raised first. In ordinary levels a new planet becomes the child of the
 * given parent; in the finale new rings are attached as parents, further out.
 */
#include "play/spawner.h"

#include "play/level.h"

namespace talven {
namespace {

constexpr double bottom = pi / 2;

// A newer planet is drawn over the older ones, with room between two for a merging twin.
objPlanet& makePlanet(const Game& game, Level& level, PlanetHandle parent) {
  const PlanetHandle handle = level.planets.add({});
  objPlanet& planet = level.planets[handle];
  planet.self = planet.sibling = handle;
  // Depths run 0, -2, -4 and so on. The finale counts 0, 2, 4, since its newer rings lie outside
  // and must not cover the older ones.
  planet.depth = (level.finale ? 2 : -2) * level.numPlanets++;
  planet.followTheta = level.player.theta;
  planet.delayDoubleSpikes(game);
  planet.pos = game.screen.centre();
  if (objPlanet* outer = level.planets.find(parent)) {
    planet.parent = parent;
    planet.pos = outer->pos;
    outer->child = handle;
  }
  return planet;
}

double startAngle(const Level& level, const objPlanet& parent, int row) {
  // The row after a checkpoint starts at the bottom whatever the table says. With WINSCORE 10 the
  // checkpoints are 0, 3 and 7, so this holds for rows 1, 4 and 8.
  if (checkIsCheckpoint(level.WINSCORE(), row - 1)) return bottom;
  const Row& before = level.table->rows[row - 1];
  if (before.childT) return *before.childT;
  if (before.childTargetSpike && *before.childTargetSpike < std::ssize(parent.spikes)) {
    // A quarter of an orbit before it passes the spike.
    return parent.spikes[*before.childTargetSpike].spikeTheta - pi / 2 * sign(level.table->tSpeed);
  }
  return parent.t;
}

// Where each character has its own half of the planet, a spike that belongs to both becomes two.
void splitSharedSpikes(std::vector<Spike>& spikes) {
  // The count is fixed before the loop, so added twins are not visited. They go at the end, which
  // keeps the indexes that childTargetSpike uses. A twin copies the running timer, but a death
  // sets it back to the default 70.
  for (std::size_t i = 0, described = spikes.size(); i < described; ++i) {
    if (spikes[i].spikeHidden != 0) continue;
    spikes[i].spikeHidden = 1;
    Spike twin = spikes[i];
    twin.spikeHidden = 2;
    twin.restartTimer = RowSpike{}.spikeTimer;
    spikes.push_back(twin);
  }
}

objPlanet& addRowPlanet(Game& game, Level& level, PlanetHandle parent) {
  objPlanet& planet = makePlanet(game, level, parent);
  const Row& row = level.table->rows[level.currentRow];
  planet.row = level.currentRow;
  const bool odd = planet.row % 2 == 1;
  planet.isFlipped = odd != checkLvlPartner(game.core) || planet.row >= level.WINSCORE();
  if (const objPlanet* outer = level.planets.find(parent)) {
    planet.t = startAngle(level, *outer, planet.row);
  }
  planet.gaps = DigGaps(row);
  if (checkLvlColor(game.core)) planet.colorPoints = row.colorPoints;
  planet.spikes = placeSpikes(row, level.player.numDuet, game.random);
  planet.spikeSpeed = Row::spikeSpeed;
  planet.mirrorSpikes = row.mirrorSpikes;
  if (checkLvlInvert(game.core)) splitSharedSpikes(planet.spikes);
  return planet;
}

// The reverse level keeps two rings ahead of the character.
void addOuterRing(Game& game, Level& level) {
  ++level.currentRow;
  objPlanet& ring = addRowPlanet(game, level, {});
  ring.isFlipped = ring.row % 2 == 0;
  ring.r = game.screen.rw;
  // The new ring goes beyond the outermost one: around the current ring's parent if it has one,
  // else around the current ring.
  objPlanet* next = level.planets.find(level.current().parent);
  (next ? *next : level.current()).parent = ring.self;
}

}  // namespace

void addStartPlanet(const Game& game, Level& level) {
  objPlanet& planet = makePlanet(game, level, {});
  objPlayer& player = level.player;
  planet.isFlipped = checkLvlPartner(game.core);
  if (checkLvlColor(game.core)) planet.colorPoints = Row{}.colorPoints;
  if (level.finale) {
    planet.r = game.screen.rh / 2;
    planet.isFlipped = true;
    planet.mirrorSpikes = true;
    planet.spikes.emplace_back(RowSpike{}, bottom);
    player.chars[0].charFlipped = true;
  }
  level.start = level.checkpoint = player.planet = planet.self;
  // The player copies the radius, so the finale's own value has to be set before this.
  player.r = planet.r;
  player.theta = bottom;
  player.placeAround(planet.pos);
}

void nextRow(Game& game, Level& level) {
  if (level.currentRow >= level.WINSCORE()) return;
  if (level.finale) return addOuterRing(game, level);
  objPlanet& planet = addPlanet(game, level, level.player.planet);
  if (level.player.numDuet == 1) return;
  // This skips addPlanet so that both twins share one row number. Spikes without an angle are
  // drawn again at random for the twin. `planet` is used after this call, so planets must keep
  // their place in memory when one is added.
  objPlanet& twin = addRowPlanet(game, level, level.player.planet);
  twin.t += pi;
  twin.sibling = planet.self;
  planet.sibling = twin.self;
}

// Call it only below the goal row: the new number indexes the table, which ends at WINSCORE.
objPlanet& addPlanet(Game& game, Level& level, PlanetHandle parent) {
  ++level.currentRow;
  return addRowPlanet(game, level, parent);
}

objPlanet& addBossPlanet(const Game& game, Level& level, bool isFlipped) {
  // The parent is level.start, so addStartPlanet must have run. The row count does not change.
  objPlanet& boss = makePlanet(game, level, level.start);
  boss.isBoss = true;
  boss.isFlipped = isFlipped;
  boss.t = bottom;
  return boss;
}

}  // namespace talven
