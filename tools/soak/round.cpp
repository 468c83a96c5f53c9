/*
 * Plays one randomized session of the game from a single number and turns an exception into a line
 * of text. The constructor picks the start and the conditions. play() sets up a session from them,
 * then alternates monkey input, a session step and the watch's checks until the steps run out or
 * something throws. The number seeds the generators, directly or through draws, so the order of
 * the draws is part of what makes a round repeatable.
 */
#include "soak/round.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/saves.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_cores.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

constexpr unsigned hangSeconds = 120;  // for one step, on a busy machine under the sanitizers
constexpr int meshEvery = 200;         // steps, on average
constexpr int copyEvery = 500;

// 4:3, 16:9 twice, 21:9, and portrait twice.
constexpr std::array<Vec2, 6> displays{
    {{1024, 768}, {1136, 640}, {1920, 1080}, {2520, 1080}, {640, 1136}, {768, 1024}}};
constexpr Vec2 notch{88, 42};

// Launch sits at index 0, so rounds 0 and startCount() both begin there. Adding, removing or
// moving an entry changes which start an existing round number leads to.
std::vector<std::optional<StartingPoint>> everyStart() {
  std::vector starts{atLaunch};
  for (const RoomId room :
       {rmStart, rmIntro, rmHome, rmFinalScene, rmEnd, rmVorlStart, rmVorlIntro, rmVorlHome}) {
    starts.push_back(atRoom(room));
  }
  starts.push_back(atLevel(0, 0));
  for (int core = 0; core < storyNumber(LVLREVERSE); ++core) {
    for (int level = 1; level <= NUMLEVELS; ++level) starts.push_back(atLevel(core, level));
    starts.push_back(atRoom(rmWinLevel, core, NUMLEVELS - 2));
    starts.push_back(atRoom(rmCutscene, core, NUMLEVELS - checkLvlColor(storyCores[core])));
  }
  starts.push_back(StartingPoint{.room = rmVorlGame, .begun = false});
  // These have the most rules of their own, so they come up more often than a level.
  for (int core = 0; core < NUMCORES; ++core) {
    starts.insert(starts.end(), 2, atRun(core));
    if (isBossLevel(storyCores[core], NUMLEVELS)) {
      // Comes on top of the story loop's entry: a boss core below storyNumber(LVLREVERSE) gets its
      // last level four times in all.
      starts.insert(starts.end(), 3, atLevel(core, NUMLEVELS));
    }
  }
  return starts;
}

// Progress in both modes, up to a `share` of all that there is.
void fillProgress(Game& game, double share, Random& random) {
  Progress& story = game.progress;
  VorlProgress& vorl = game.vorlProgress;
  story.begun = vorl.begun = true;
  story.won = share == 1;
  const int levels = static_cast<int>(share * storyNumber(LVLREVERSE) * NUMLEVELS);
  // Fills the cores in order, each up to its last level before the next begins. With 2 * NUMLEVELS
  // + 3 levels, cores 0 and 1 end with a topLevel of NUMLEVELS and core 2 with 3.
  for (int i = 0; i < levels; ++i) {
    const int core = i / NUMLEVELS;
    const int level = story.topLevel[core] = i % NUMLEVELS + 1;
    story.lvlTimeBest[core][level] = random.whole(100, 5000);
    story.lvlZeroDeaths[core][level] = random.coin();
  }
  for (int core = 0; core < share * NUMCORES; ++core) {
    vorl.bestScore[core] = UNLOCKSCORE + random.whole(100);
  }
  vorl.colorLvl = static_cast<int>(share * (colorSchemeCount - 1));
  vorl.circles = colorThreshold[vorl.colorLvl] + random.whole(colorCostStep(vorl.colorLvl) - 1);
  vorl.currentColorScheme = random.whole(vorl.colorLvl);
}

void checkMix(std::span<const float> mix) {
  // Phrased as what must hold, so a NaN sample fails it as well.
  if (std::ranges::all_of(mix, [](float sample) { return std::abs(sample) <= 1; })) return;
  throw std::runtime_error("The mix is out of range");
}

}  // namespace

Round::Round(std::uint64_t number) : number_(number) {
  const auto starts = everyStart();
  start_ = starts[number % starts.size()];

  Random random{number};
  const auto oneIn = [&](int count) { return random.whole(count - 1) == 0; };
  options_.display = random.pick(displays);
  if (oneIn(2)) options_.insets = notch;
  options_.cheat = oneIn(3);
  scheme_ = static_cast<ControlSchemeKind>(random.whole(NUMCONTROLOPTIONS - 1));
  saves_ = random.pick(std::array{Saves::fresh, Saves::halfway, Saves::finished});
  temperament_ = {.leaves = random.pick(std::array{0.0, 0.0, 0.0003, 0.001, 0.02}),
                  .skips = random.pick(std::array{0.0, 0.0, 0.005, 0.03, 0.3}),
                  .toggles = random.pick(std::array{0.0, 0.001, 0.01})};
  // oneIn() stands first so that its draw is made whatever the start. Behind the other tests it
  // would be skipped in some rounds, and the two draws below would shift.
  speedRun_ = oneIn(6) && start_ && start_->room == rmGame && start_->level > 0;
  failingDisk_ = oneIn(12);
  heard_ = oneIn(30);
}

int Round::startCount() { return static_cast<int>(everyStart().size()); }

std::string Round::describe() const {
  const auto whole = [](double number) { return std::to_string(static_cast<int>(number)); };
  std::string text = "round " + std::to_string(number_) + ": ";
  text += start_ ? std::string{nameOf(start_->room)} + " " + whole(start_->core) + " " +
                       whole(start_->level)
                 : "launch";
  text += ", " + whole(options_.display.x) + " x " + whole(options_.display.y);
  text += ", scheme " + std::to_string(static_cast<int>(scheme_));
  // Indexed by the value of Saves, so the order here has to match the enum.
  text += std::array{", fresh", ", halfway", ", finished"}[static_cast<int>(saves_)];
  if (options_.insets) text += ", insets";
  if (options_.cheat) text += ", cheat";
  if (speedRun_) text += ", speed run";
  if (failingDisk_) text += ", failing disk";
  return text;
}

std::optional<std::string> Round::play(int steps, Sights& sights) const {
  // The complement gives this generator another seed than the constructor's, so play does not
  // repeat the draws that chose the options.
  Random random{~number_};
  Session session{atLaunch, number_, options_};
  Monkey monkey{random.next(), temperament_};
  Watch watch{session, sights};
  std::optional<std::string> fault;
  int step = 0;
  try {
    alarm(hangSeconds);
    prepare(session, random);
    watch.check();
    for (; step < steps; ++step) {
      // alarm() replaces the pending alarm, so one limit covers stepsPerSecond steps together. A
      // process has a single alarm, which rules out playing two rounds at once on different
      // threads.
      if (step % stepsPerSecond == 0) alarm(hangSeconds);
      monkey.play(session);
      playOneStep(session, watch, random);
    }
  } catch (const std::exception& failure) {
    const Game& game = session.game();
    fault = describe() + ": step " + std::to_string(step) + ", in " +
            std::string{nameOf(game.stage.room)} + " " + std::to_string(game.coreNumber()) + " " +
            std::to_string(game.level) + ": " + failure.what();
  }
  // Reached after a caught failure too, so no alarm is left to end the process later.
  alarm(0);
  return fault;
}

// The game itself writes the saves that the round then starts from.
void Round::prepare(Session& session, Random& random) const {
  Game& game = session.game();
  game.settings.controlScheme = scheme_;
  savePref(game);
  if (saves_ != Saves::fresh) {
    fillProgress(game, saves_ == Saves::finished ? 1 : random.real(1), random);
    saveData(game);
    vorlSaveData(game);
  }
  session.restart(start_);
  // Set after the restart and through a new call of session.game(), so it does not rely on the
  // restart keeping the object that `game` refers to.
  session.game().speedRun.speedRun = speedRun_;
  if (heard_) session.listener = checkMix;
  if (failingDisk_) {
    // Comes last, so the saves above are written before the failures begin. The disk has its own
    // generator, so the number of its calls does not shift the draws that playOneStep() takes.
    session.headless().memory.fails = [disk = Random{random.next()}](auto, auto) mutable {
      return disk.coin();
    };
  }
}

void Round::playOneStep(Session& session, Watch& watch, Random& random) const {
  session.step();
  if (session.ended()) session.restart();
  // Under ASan this finds whatever a copy still shares with the game that it was made from.
  if (random.whole(copyEvery) == 0) session.app() = App{session.app()};
  watch.check();
  if (random.whole(meshEvery) == 0) watch.checkMesh();

  // Read before clearNotes() empties the list, so an error is reported in the step that finds it.
  const std::vector<std::string>& errors = session.headless().log.errorLines;
  if (!errors.empty() && !failingDisk_) throw std::runtime_error("Logged: " + errors.front());
  clearNotes(session.headless());
}

void clearNotes(Headless& headless) {
  headless.log.debugLines.clear();
  headless.log.errorLines.clear();
  headless.sounds.clear();
  headless.hostRequests.clear();
}

}  // namespace talven
