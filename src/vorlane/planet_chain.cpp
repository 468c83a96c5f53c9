#include "vorlane/planet_chain.h"

#include "foundation/game.h"
#include "play/planet_motion.h"
#include "vorlane/row_generator.h"
#include "vorlane/vorl_cores.h"

namespace talven {
namespace {

constexpr int tutorialRows = 5;
constexpr int tutorialStartRow = 3;  // the landing that ends the tutorial
constexpr double speedUp = 1.2;      // on plus cores, and again from row UNLOCKSCORE on
constexpr double ringSpacing = characterSize * 1.5;
constexpr double strainFrom = 0.65;  // of the way from standing size to the screen's edge

double corePace(CoreKind core) { return vorlCheckLvlPlus(core) ? speedUp : 1; }

double thetaSpeedOf(CoreKind core, int row) {
  return pi / 96 * corePace(core) * (row >= UNLOCKSCORE ? speedUp : 1);
}

// The first three rows orbit one way; from there on each goes against the one before.
double orbitSpeedOf(CoreKind core, int row) {
  if (vorlCheckLvlPartner(core)) return 0;
  return 0.05 * corePace(core) * (row > 3 && row % 2 == 0 ? -1 : 1);
}

// Most of the first rows begin straight below their parent's centre.
double startAngleOf(int row, const objVorlPlanet& parent) {
  return row <= 6 && row != 3 ? pi / 2 : parent.childT.value_or(parent.t);
}

}  // namespace

PlanetChain::PlanetChain(Game& game, bool tutorial)
    : core_(game.core), tutorial_(tutorial), rowRandom_(game.random.next()) {
  landed_.emplace_back(game.screen.centre(), vorlCheckLvlDuets(core_) ? 2 : 1);
  vorlNextRow();
}

std::vector<std::reference_wrapper<const objVorlPlanet>> PlanetChain::rowPlanets() const {
  std::vector<std::reference_wrapper<const objVorlPlanet>> planets(landed_.begin(), landed_.end());
  planets.emplace_back(children_.front());
  return planets;
}

bool PlanetChain::gameStarted() const { return planet().row >= (tutorial_ ? tutorialStartRow : 1); }

// 0 at standing size and 1 at the screen's edge; negative just after a landing.
double PlanetChain::fullness(const Game& game) const {
  return (planet().r - vorlInvertMin) / (game.screen.rh / 2 - vorlInvertMin);
}

double PlanetChain::strain(const Game& game) const {
  return std::max(0.0, (fullness(game) - strainFrom) / (1 - strainFrom));
}

// The whole chain swells alike, and slows to a tenth as the characters' planet nears the edge.
double PlanetChain::growth(const Game& game) const {
  if (!gameStarted()) return 0;
  const double growSpeed = vorlCheckLvlPlus(core_) ? 2.5 : 1.5;
  return growSpeed * game.gameSpeed * (0.1 + 0.9 * (1 - fullness(game)));
}

void PlanetChain::vorlNextRow() {
  const int row = planet().row + 1;
  const Row plan = tutorial_ && row <= tutorialRows ? vorlEmptyRow(rowRandom_)
                                                    : vorlGenerateRow(rowRandom_, core_, row);
  objVorlPlanet child(row, plan, thetaSpeedOf(core_, row), numDuet());
  child.pos = planet().pos;
  child.t = startAngleOf(row, planet());
  child.tSpeed = orbitSpeedOf(core_, row);
  child.spikeDoubleDelay = vorlCheckLvlPartner(core_) ? 25 : 30;
  children_.assign(numDuet(), child);
  if (numDuet() == 2) children_[1].t += pi;
}

void PlanetChain::descend(std::size_t child) {
  landed_.push_back(std::move(children_[child]));
  if (numDuet() == 2) {
    // This replaces the last twin, should that still be on its way.
    twin_ = std::move(children_[1 - child]);
    planet().merging = twin_->merging = true;
  }
  vorlNextRow();
}

void PlanetChain::step(Game& game, Walker& player) {
  while (landed_.size() > 1 && landed_[1].r > game.screen.HYPOTSIZE / 2) {
    landed_.erase(landed_.begin());
  }
  if (!planet().merging) twin_.reset();

  for (std::size_t i = 0; i < landed_.size(); ++i) stepLanded(game, player, i);
  if (twin_) stepTwin(game, player);
  for (objVorlPlanet& child : children_) stepChild(game, player, child);
}

void PlanetChain::stepLanded(Game& game, Walker& player, std::size_t index) {
  objVorlPlanet& landed = landed_[index];
  const int rowsOut = planet().row - landed.row;
  const ChainPlace place{.rowsOut = rowsOut, .stoodOn = rowsOut == 0};
  beginStep(game, player, landed, place);

  if (!place.stoodOn) {
    landed.r = growIntoRing(landed.r, vorlInvertMin + rowsOut * ringSpacing);
  } else if (landed.row == 0) {
    popUp(game, landed.r, &children_.back().r, vorlInvertMin);
  } else {
    landed.r = growToStand(game, landed.r, vorlInvertMin);
  }
  settle(game, landed, index);

  const bool carrying = place.stoodOn && player.r == landed.r;
  landed.r += growth(game);
  if (carrying) player.r = landed.r;
  endStep(game, player, landed, place);
}

void PlanetChain::stepTwin(Game& game, Walker& player) {
  beginStep(game, player, *twin_, {});
  twin_->r = planet().r;
  settle(game, *twin_, landed_.size() - 1);
  endStep(game, player, *twin_, {});
}

// It orbits just within reach of a jump from the inner rim.
void PlanetChain::stepChild(Game& game, Walker& player, objVorlPlanet& child) {
  constexpr ChainPlace place{.rowsOut = -1};
  beginStep(game, player, child, place);
  child.r = game.animateTo(child.r, vorlChildR, 6, 1) + growth(game);
  child.orbitRadius = std::max(planet().r - vorlGait.jumpHeightMax() - characterSize, 0.0);
  child.pos = polar(planet().pos, child.orbitRadius, child.t);
  endStep(game, player, child, place);
}

void PlanetChain::beginStep(Game& game, const Walker& player, objVorlPlanet& planet,
                            ChainPlace place) {
  planet.scale = planet.r / 300;
  planet.updateGaps(game, player, place);
  planet.updateOrnaments(game, place, tutOn());
}

// Takes a planet that has been landed on to the middle. `index` is that of its row in `landed_`.
void PlanetChain::settle(const Game& game, objVorlPlanet& planet, std::size_t index) const {
  if (planet.merging && index > 0) {
    planet.orbitRadius = mergeOrbit(game, planet.orbitRadius);
    planet.merging = planet.orbitRadius > 0;
    planet.pos = polar(landed_[index - 1].pos, planet.orbitRadius, planet.t);
  } else {
    planet.merging = false;
    planet.pos = easeToCentre(game, planet.pos);
  }
}

void PlanetChain::endStep(Game& game, const Walker& player, objVorlPlanet& stepped,
                          ChainPlace place) {
  const double tremble = 3 * (fullness(game) - strainFrom);
  if (tremble > 0) stepped.pos += game.random.diagonal() * tremble;
  stepped.updateSpikes(game, player, place, planet().r);
  stepped.turn(game);
}

void PlanetChain::draw(const Game& game, Canvas& canvas, const WebDecoration& web,
                       bool shiftingColors) const {
  const PlanetLook look{web, planet().row, shiftingColors, tutOn()};
  for (std::size_t i = 0; i + 1 < landed_.size(); ++i) {
    drawPlanet(game, canvas, landed_[i], landed_[i + 1].r, look);
  }
  if (twin_) drawPlanet(game, canvas, *twin_, 0, look);
  drawPlanet(game, canvas, planet(), 0, look);
  for (const objVorlPlanet& child : children_) drawPlanet(game, canvas, child, 0, look);
}

}  // namespace talven
