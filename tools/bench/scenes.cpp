#include "bench/scenes.h"

#include <fstream>

#include "autopilot/recording.h"
#include "autopilot/search.h"
#include "foundation/audio.h"
#include "screens/ending/final_scene.h"
#include "session/session.h"

namespace talven {
namespace {

constexpr int seconds = stepsPerSecond;

void require(bool reached, const Scene& scene) {
  if (!reached) throw std::runtime_error("There is no way to the scene " + scene.name);
}

// The end of a recorded win, where most planets have piled up.
Scene endOfLevel(const std::string& name, StoryLevel level) {
  std::ifstream file(std::filesystem::path(TALVEN_WINS_DIR) / level.fileName());
  const Recording win = readRecording(file);
  const Scene scene{name, atLevel(level.core, level.level), win.seed, win.route, 10 * seconds,
                    true};
  require(!win.route.empty(), scene);
  return scene;
}

// Lengthens the scene's route by a move, over and over, until the condition holds.
void repeatUntil(Scene& scene, const Move& move, const std::function<bool(Session&)>& condition) {
  constexpr int patience = 600 * seconds;
  Session session{scene.start, scene.seed};
  follow(session, scene.route);
  while (!condition(session)) {
    require(session.game().stage.steps < patience, scene);
    follow(session, {move});
    append(scene.route, move);
  }
}

Scene untilWonScreen(const std::string& name, StoryLevel level, int frames) {
  Scene scene = endOfLevel(name, level);
  scene.frames = frames;
  scene.isPlay = false;
  repeatUntil(scene, {.steps = 1}, [](Session& session) { return session.roomId() == rmWinLevel; });
  return scene;
}

// It comes between the tutorial and its level-won screen.
Scene titleCard() { return untilWonScreen("title_card", {0, 0}, 3 * seconds); }

// Once its orbs have filled the screen.
Scene levelWon(StoryLevel level) {
  Scene scene = untilWonScreen("level_won", level, 5 * seconds);
  append(scene.route, {.steps = 20 * seconds});
  return scene;
}

// The last rings, which have 24 figures each.
Scene rainbow() {
  Scene scene{.name = "rainbow", .start = atRoom(rmFinalScene, 5, 1), .frames = 6 * seconds};
  repeatUntil(scene, {.action = true, .steps = 10}, [](Session& session) {
    constexpr double thinningOut = 108;  // seconds into its track
    return session.room<objFinalScene>().scenePhase() == objFinalScene::Phase::streaming &&
           musicPosition(session.game()) > thinningOut;
  });
  return scene;
}

// Two planets to a row, and of the first 40 seeds the one whose web costs the most.
Scene vorlaneRun() {
  constexpr int goalRow = 40;
  Scene scene{
      .name = "vorlane", .start = atRun(4), .seed = 15, .frames = 8 * seconds, .isPlay = true};
  Session session{scene.start, scene.seed};
  const std::optional<Route> route =
      findRoute(session.app(), [](const Game& game) { return judgeRun(game, goalRow); });
  require(route.has_value(), scene);
  scene.route = *route;
  return scene;
}

}  // namespace

std::vector<Scene> findScenes() {
  constexpr StoryLevel busiestColorLevel{storyNumber(LVLCOLOR), 5};
  return {endOfLevel("color_level", busiestColorLevel),
          endOfLevel("boss_orbs", {storyNumber(LVLINVERT), NUMLEVELS}),
          vorlaneRun(),
          titleCard(),
          levelWon(busiestColorLevel),
          rainbow()};
}

}  // namespace talven
