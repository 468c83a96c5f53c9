#include "autopilot/search.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <queue>
#include <tuple>

#include "app/app.h"
#include "platform/headless/headless.h"

namespace talven {
namespace {

// Keys change at most ten times a second, so a win does not hang on a single frame's timing.
constexpr int stepsPerMove = 6;
constexpr int mostTrials = 300'000;

// What the search weighs against `Outlook::featWorth`.
constexpr double stepCost = 0.5;
constexpr double keyChangeCost = 50;
constexpr double idleDigCost = 150;  // far from any gap, where it is rarely of use
constexpr double idleDigWalk = 0.6;
constexpr double costPerRadian = 60;
// For each game seen before in the same region. This spreads the search over different ideas, and
// soon exhausts a trap, such as a dig on the wrong side of a spike.
constexpr double crowdingCost = 100;

// Games that are much alike share a region.
using Region = std::array<int, 8>;

Region regionOf(const Game& game, const Outlook& outlook) {
  constexpr int stepsGrain = 48;
  constexpr double thetaGrain = 0.2;
  const Walker& player = outlook.player;
  return {static_cast<int>(game.stage.steps / stepsGrain),
          outlook.feats,
          static_cast<int>(player.theta / thetaGrain),
          player.r < outlook.planetR,
          player.playerAnyDigging(),
          player.chars[0].charFlipped,
          player.chars[0].charShade.value_or(0),
          player.chars[1].charShade.value_or(0)};
}

double actionCost(const Outlook& outlook) {
  const bool idle = !outlook.player.playerAllFlipped() && outlook.walk > idleDigWalk;
  return keyChangeCost + (idle ? idleDigCost : 0);
}

Input inputFor(const Move& move, bool firstStep) {
  Input input;
  const auto switchOf = [&](Key key) -> Switch& { return input.keys[static_cast<int>(key)]; };
  if (move.held) switchOf(*move.held).held = true;
  if (move.action && firstStep) switchOf(Key::space) = {.held = true, .pressed = true};
  return input;
}

// Best first. A move is played only when its turn comes, so most never are.
class Search {
 public:
  explicit Search(const Judge& judge) : judge_(judge) {}

  std::optional<Route> run(const App& start);

 private:
  // A move, and what led to it.
  struct Link {
    std::size_t previous = 0;
    Move move;
    double cost = 0;  // since the start
  };
  // A link that has yet to be played.
  struct Trial {
    double rank;  // the least goes first
    int number;   // settles ties alike with every standard library
    std::shared_ptr<const App> from;
    Link link;

    bool operator<(const Trial& other) const {
      return std::tie(rank, number) > std::tie(other.rank, other.number);
    }
  };

  Outlook play(App& app, Move& move) const;
  void branch(const std::shared_ptr<const App>& app, const Outlook& outlook);
  Route retrace() const;

  const Judge& judge_;
  Headless spare_;
  std::vector<Link> links_{Link{}};  // those survived, after one that stands for the start
  std::priority_queue<Trial> trials_;
  int trialsMade_ = 0;
  std::map<Region, int> visits_;
};

std::optional<Route> Search::run(const App& start) {
  const auto first = std::make_shared<App>(start);
  first->game().platform = &spare_.platform();
  first->game().settings.soundOn = false;
  branch(first, judge_(first->game()));

  for (int tried = 0; tried < mostTrials && !trials_.empty(); ++tried) {
    Link link = trials_.top().link;
    const auto app = std::make_shared<App>(*trials_.top().from);
    trials_.pop();

    const Outlook outlook = play(*app, link.move);
    if (outlook.lost) continue;
    links_.push_back(link);
    if (outlook.won) return retrace();
    branch(app, outlook);
  }
  return std::nullopt;
}

// Counts the move's steps, which are fewer if the game is decided on the way.
Outlook Search::play(App& app, Move& move) const {
  Outlook outlook;
  while (move.steps < stepsPerMove && !outlook.lost && !outlook.won) {
    app.step(inputFor(move, move.steps == 0));
    ++move.steps;
    // They are only for show, and dear to step and to copy.
    app.game().particles.playerSystem = ParticleSystem();
    outlook = judge_(app.game());
  }
  return outlook;
}

// Queues every move that may follow the newest link.
void Search::branch(const std::shared_ptr<const App>& app, const Outlook& outlook) {
  const Link& last = links_.back();
  const int crowd = visits_[regionOf(app->game(), outlook)]++;
  const double prospect =
      outlook.walk * costPerRadian + crowd * crowdingCost - outlook.feats * outlook.featWorth;
  const auto queue = [&](const Move& move, double cost) {
    trials_.push({cost + prospect, trialsMade_++, app, {links_.size() - 1, move, cost}});
  };
  for (const std::optional<Key> held : {std::optional<Key>(), {Key::left}, {Key::right}}) {
    const double cost =
        last.cost + stepsPerMove * stepCost + (held == last.move.held ? 0 : keyChangeCost);
    queue({.held = held}, cost);
    // A press on the way up would be dropped.
    if (outlook.player.jumpSpeed <= 0)
      queue({.held = held, .action = true}, cost + actionCost(outlook));
  }
}

// The way from the start to the newest link.
Route Search::retrace() const {
  std::vector<Move> moves;
  for (std::size_t i = links_.size() - 1; i > 0; i = links_[i].previous) {
    moves.push_back(links_[i].move);
  }
  std::ranges::reverse(moves);
  Route route;
  for (const Move& move : moves) append(route, move);
  return route;
}

}  // namespace

std::optional<Route> findRoute(const App& app, const Judge& judge) {
  return Search(judge).run(app);
}

}  // namespace talven
