/*
 * Checks a session from outside by polling it. check() tests the clocks and the character's
 * numbers, draws the scene into a checking canvas and then gathers names for what is going on.
 * Comparing these names with the previous list gives both the tally of sights and the time each
 * has lasted, and a sight that outstays its limit throws. The game is fetched anew from the
 * session at each look, so the app may be replaced between two checks.
 */
#include "soak/watch.h"

#include <algorithm>
#include <cmath>

#include "platform/headless/checking_canvas.h"
#include "play/level_controller.h"
#include "screens/home/home.h"
#include "vorlane/vorl_cores.h"
#include "vorlane/vorl_game.h"

namespace talven {
namespace {

// Seconds: several times what each takes.
constexpr int deathSeconds = 20;
constexpr int winSeconds = 60;
constexpr int tallySeconds = 120;
constexpr int finalSceneSeconds = 600;
constexpr int circlesPerSecond = 10;  // a third of the tally's pace

// Indexed by the menu's enum value in lookAtHome(), so the order has to match. The at() there
// throws for a value past the end.
constexpr std::array menuNames{"options", "levels", "colors", "credits", "play", "other mode"};

// Takes a plain pointer, so a check that holds builds no string. checkMesh() calls it for each
// vertex.
void require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

template <class Numbers>
bool areFinite(const Numbers& numbers) {
  return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}

// `see` arrives as a copy of the lambda in look(), which captures by reference, so the names still
// land in the same list. Passing the lambda's own type also keeps its default limit of 0, which
// std::function would lose.
void lookAtLevel(const Game& game, const Level& level, auto see) {
  const std::string number = std::to_string(game.coreNumber() + 1);
  const std::string name = level.fight        ? "boss " + number
                           : level.finale     ? "reverse level"
                           : isTutorial(game) ? "tutorial"
                                              : "core " + number;
  see(name);
  if (level.death.running()) see(name + ": death", deathSeconds);
  const bool won = level.finale ? level.finale->allCaught() : level.onGoal() || level.bossDying();
  if (won) see(name + ": win", winSeconds);
}

void lookAtRun(const Game& game, const objVorlGame& run, auto see) {
  const std::string name = std::string{"run "} + vorlCoreLabels[game.coreNumber()];
  see(name);
  if (run.planet().row >= UNLOCKSCORE) see(name + ": ultra");
  if (!run.death()) return;
  const DeathScreen& screen = run.death()->screen();
  if (screen.tally().phase() == DeathTally::Phase::done) {
    see(name + ": death screen");
  } else {
    // The more circles there are to count, the longer the limit: 600 circles add 600 / 10 = 60
    // seconds to the 120, so 180 in all.
    const int countSeconds = circlesFor(game.core, screen.lvlScore()) / circlesPerSecond;
    see(name + ": death", tallySeconds + countSeconds);
  }
}

void lookAtHome(const Game& game, const Home& home, auto see) {
  const MenuSectors& sectors = home.sectors();
  if (!sectors.activeMenu) return;
  const std::string name = std::string{nameOf(game.stage.room)} + ": " +
                           menuNames.at(static_cast<int>(sectors.all[*sectors.activeMenu].menu));
  see(name);
  if (home.character()->row > 0) see(name + ", on a planet");
}

}  // namespace

// The order of the members in the class matters: mesher_ is built from texels_, which has to exist
// first. The session and the sights are held by reference and must outlive the watch.
Watch::Watch(Session& session, Sights& sights)
    : session_(session),
      sights_(sights),
      texels_(session.headless().atlas),
      picture_(session.headless().atlas, session.headless().window.displaySize()) {}

void Watch::check() {
  checkNumbers();
  CheckingCanvas canvas;
  session_.draw(canvas);
  checkSights();
}

void Watch::checkMesh() {
  session_.draw(picture_);
  const render::Mesh& mesh = mesher_.build(picture_);
  for (const render::Quad& quad : mesh.quads) {
    for (const render::Vertex& v : quad) {
      require(
          areFinite(v.position) && areFinite(v.local) && areFinite(v.ramps) && areFinite(v.form),
          "A vertex is not finite");
    }
  }
}

void Watch::checkNumbers() const {
  const Game& game = session_.game();
  require(game.stage.view.size.x > 0 && game.stage.view.size.y > 0, "The view is empty");
  require(areFinite(std::array{game.gameSpeed, game.run.lvlTime, game.speedRun.time,
                               game.audio.songPosition}),
          "A clock is not finite");
  if (const auto c = session_.character()) {
    require(areFinite(std::array{c->planetR, c->r, c->theta, c->moveSpeed, c->jumpSpeed}),
            "The character's place or speed is not finite");
  }
}

void Watch::checkSights() {
  std::vector<Sight> seen = look();
  for (Sight& sight : seen) {
    // Matches by name against the previous check alone. A sight that is away for a single check
    // counts as a new arrival, with its steps back at 0.
    const auto before = std::ranges::find(current_, sight.name, &Sight::name);
    if (before == current_.end()) {
      ++sights_[sight.name];
    } else {
      sight.steps = before->steps + !session_.game().gamePaused;
    }
    // A limit of 20 seconds allows 20 * stepsPerSecond unpaused checks after the first, and the
    // next one throws.
    if (sight.mostSeconds > 0 && sight.steps > sight.mostSeconds * stepsPerSecond) {
      throw std::runtime_error("'" + sight.name + "' does not end");
    }
  }
  current_ = std::move(seen);
}

std::vector<Watch::Sight> Watch::look() const {
  std::vector<Sight> seen;
  const auto see = [&](std::string name, int mostSeconds = 0) {
    seen.push_back({std::move(name), mostSeconds});
  };
  const Game& game = session_.game();
  const RoomId room = game.stage.room;
  require(static_cast<bool>(game.room), "The room has no controller");
  see(std::string{nameOf(room)}, room == rmFinalScene ? finalSceneSeconds : 0);
  if (game.gamePaused) see(std::string{nameOf(room)} + ": pause");
  if (game.speedRun.speedRun) see(std::string{nameOf(room)} + ": speed run");
  // A cutscene moves on to the next core's first level before it ends.
  if (room == rmCutscene && game.level != 1)
    see("cutscene " + std::to_string(game.coreNumber() + 1));

  // Each cast is tested for null, so a room of none of these three types adds just the general
  // sights above.
  if (const auto* controller = game.room.as<objGame>()) lookAtLevel(game, controller->level(), see);
  if (const auto* run = game.room.as<objVorlGame>()) lookAtRun(game, *run, see);
  if (const auto* home = game.room.as<Home>()) lookAtHome(game, *home, see);
  return seen;
}

}  // namespace talven
