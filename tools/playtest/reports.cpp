/*
 * Turns the state of a running game into JSON text for the playtest commands. Small describe
 * functions each turn one struct into an object, and listOf and orNull build them up into arrays
 * and optional values. Rows come from either of two sources, the fixed table of a level or the
 * chain of planets of a run, and both give an object with the same four keys, so a reader need not
 * know which it got. reportState also empties the lists of the headless platform that it prints,
 * which is why it needs a Session that it can change.
 */
#include "playtest/reports.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "play/level_controller.h"
#include "session/session.h"
#include "vorlane/vorl_game.h"

namespace talven {
namespace {

using Json = nlohmann::ordered_json;

// A default Json is null, so an empty optional keeps its key in the object, with null as the
// value.
template <class T>
Json orNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

template <class Items, class Describe>
Json listOf(const Items& items, Describe describe) {
  // Starting from Json::array() makes an empty list print as []. A default Json would stay null if
  // nothing were pushed.
  Json list = Json::array();
  for (const auto& item : items) list.push_back(describe(item));
  return list;
}

Json describeCharacter(const std::optional<CharacterState>& character) {
  if (!character) return nullptr;
  // The JSON library reads a braced list as an object when each element is a pair that starts with
  // a string. ordered_json keeps the keys in the order written here.
  return {{"row", character->row},
          {"planetR", character->planetR},
          {"r", character->r},
          {"theta", character->theta},
          {"moveSpeed", character->moveSpeed},
          {"jumpSpeed", character->jumpSpeed},
          {"charFlipped", character->charFlipped}};
}

Json describeColorPoint(const ColorPoint& point) {
  return {{"colorTheta", point.colorTheta},
          {"colorShade", point.colorShade},
          {"colorMoving", point.colorMoving},
          {"colorDir", point.colorDir},
          {"colorDouble", point.colorDouble}};
}

Json describeSpike(const RowSpike& spike) {
  return {{"spikeTheta", orNull(spike.spikeTheta)},  {"spikeDir", spike.spikeDir},
          {"movingSpikes", spike.movingSpikes},      {"spikeFlying", spike.kind.spikeFlying},
          {"spikeJumping", spike.kind.spikeJumping}, {"spikeDouble", spike.kind.spikeDouble},
          {"spikeTall", spike.kind.spikeTall},       {"spikeChaser", spike.kind.spikeChaser},
          {"spikeTimer", spike.spikeTimer},          {"spikeDoubleLength", spike.spikeDoubleLength},
          {"spikeHidden", spike.spikeHidden},        {"spikeShade", spike.spikeShade}};
}

Json describeRow(int number, const Row& row) {
  return {{"row", number},
          {"invertStart", row.invertStart},
          {"invertDist", row.invertDist},
          {"invertDir", row.invertDir},
          {"invertToggle", row.invertToggle},
          {"invertDistMoving", row.invertDistMoving},
          {"invertDistMoveType", static_cast<int>(row.invertDistMoveType)},
          {"movingDig", row.movingDig},
          {"childT", orNull(row.childT)},
          {"childTargetSpike", orNull(row.childTargetSpike)},
          {"mirrorSpikes", row.mirrorSpikes},
          {"digShade", row.digShade},
          {"colorPoints", listOf(row.colorPoints, describeColorPoint)},
          {"spikes", listOf(row.spikes, describeSpike)}};
}

Json describeTable(const RowTable& table) {
  Json rows = Json::array();
  // Rows count from 1 and stop before WINSCORE: with a WINSCORE of 5, rows 1 to 4 are listed. at()
  // throws if the table holds fewer.
  for (int row = 1; row < table.WINSCORE; ++row)
    rows.push_back(describeRow(row, table.rows.at(row)));
  return {{"WINSCORE", table.WINSCORE},
          {"tSpeed", table.tSpeed},
          {"totalSpikes", table.totalSpikes},
          {"rows", rows}};
}

// A run has no table: each planet keeps the row that it was made from, so the rows are those of the
// planets still kept, up to the newest. Its orbit speed is that of the newest, as it changes by
// row.
Json describeRun(const PlanetChain& chain) {
  Json rows = Json::array();
  std::size_t totalSpikes = 0;
  for (const objVorlPlanet& planet : chain.rowPlanets()) {
    // Row 0 is left out, as the rows of a level's table also start at 1, and its spikes are not
    // counted either.
    if (planet.row == 0) continue;
    rows.push_back(describeRow(planet.row, planet.plan));
    totalSpikes += planet.plan.spikes.size();
  }
  // The newest planet stands at the front of the children, which must not be empty here.
  const objVorlPlanet& newest = chain.children().front();
  // One more than the newest row, to match a level's table, where the last row is WINSCORE - 1: a
  // newest row of 7 gives 8.
  return {{"WINSCORE", newest.row + 1},
          {"tSpeed", newest.tSpeed},
          {"totalSpikes", totalSpikes},
          {"rows", rows}};
}

}  // namespace

std::string reportState(Session& session) {
  const Game& game = session.game();
  const View& view = game.stage.view;
  Headless& headless = session.headless();
  // nameOf takes a Sound as well as a RoomId, so the lambda settles which one listOf is to call.
  const auto soundName = [](Sound sound) { return nameOf(sound); };
  // The view's four bare numbers become an array, as they are not pairs that start with a string.
  // std::exchange leaves an empty list behind in headless, so a sound or request shows up in one
  // report only.
  const Json state{{"step", game.stage.steps},
                   {"room", nameOf(game.stage.room)},
                   {"core", game.coreNumber()},
                   {"level", game.level},
                   {"view", {view.pos.x, view.pos.y, view.size.x, view.size.y}},
                   {"lvlTime", game.run.lvlTime},
                   {"lvlDeaths", game.run.lvlDeaths},
                   {"validTime", game.run.validTime},
                   {"DEBUG", game.DEBUG},
                   {"gamePaused", game.gamePaused},
                   {"player", describeCharacter(session.character())},
                   {"sounds", listOf(std::exchange(headless.sounds, {}), soundName)},
                   {"host", std::exchange(headless.hostRequests, {})}};
  return state.dump();
}

std::string reportRows(const Game& game) {
  // The room's controller decides the source of the rows: as() gives null when the controller is
  // of another type, and each type is tried in turn.
  if (const objGame* controller = game.room.as<objGame>()) {
    return describeTable(*controller->level().table).dump();
  }
  if (const objVorlGame* run = game.room.as<objVorlGame>()) return describeRun(run->chain()).dump();
  return "null";
}

}  // namespace talven
