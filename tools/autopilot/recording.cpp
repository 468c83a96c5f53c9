/*
 * Turns a won story level into a text script and back. A win comes from a search on the session's
 * app, is then played through in that same session, and counts only if the session also leaves the
 * game room afterwards. The script names a key only where it changes, so the reader carries one
 * move from line to line and stores a copy of it at each step line.
 */
#include "autopilot/recording.h"

#include <istream>
#include <limits>
#include <ostream>

#include "autopilot/search.h"
#include "playtest/arguments.h"
#include "session/session.h"

namespace talven {
namespace {

std::string_view nameOf(Key walkKey) { return walkKey == Key::left ? "left" : "right"; }

void require(bool condition, const std::string& line) {
  if (!condition) throw std::invalid_argument("not part of a recorded win: " + line);
}

}  // namespace

std::string StoryLevel::name() const { return std::to_string(core) + "-" + std::to_string(level); }

std::vector<StoryLevel> storyLevels() {
  std::vector<StoryLevel> levels{{0, 0}};
  for (int core = 0; core <= storyNumber(LVLCOLOR); ++core) {
    // Levels count from 1 here, so the {0, 0} put in first is the only entry with level 0.
    for (int level = 1; level <= NUMLEVELS; ++level) levels.push_back({core, level});
  }
  return levels;
}

std::optional<Recording> record(StoryLevel start, std::uint64_t seed) {
  Session session{atLevel(start.core, start.level), seed};
  const std::optional<Route> route = findRoute(session.app(), judgeLevel);
  if (!route) return std::nullopt;
  follow(session, *route);
  // The route ends where the judge sees the win, so the steps from there to the next room are
  // played here and are not part of the route.
  if (!session.until([&] { return session.roomId() != rmGame; }, longestCelebration)) {
    return std::nullopt;
  }
  return Recording{seed, start, *route, session.roomId()};
}

void writeRecording(std::ostream& out, const Recording& recording) {
  out << "seed " << recording.seed << '\n';
  out << "level " << recording.start.core << ' ' << recording.start.level << '\n';
  std::optional<Key> held;
  const auto changeTo = [&](std::optional<Key> key) {
    if (key == held) return;
    // The release has to come before the hold, since readRecording refuses a hold while another
    // key is down. From left to right this writes "release left", then "hold right".
    if (held) out << "release " << nameOf(*held) << '\n';
    if (key) out << "hold " << nameOf(*key) << '\n';
    held = key;
  };
  for (const Move& move : recording.route) {
    changeTo(move.held);
    if (move.action) out << "press space\n";
    out << "step " << move.steps << '\n';
  }
  // The last move may still hold a key, which follow would let go of at the end of the route.
  changeTo(std::nullopt);
  out << "until " << nameOf(recording.destination) << ' ' << longestCelebration << '\n';
}

Recording readRecording(std::istream& in) {
  Recording recording;
  Move move;
  for (std::string line; std::getline(in, line);) {
    Arguments args{line};
    if (args.atEnd()) continue;
    const std::string command = args.word("the command");
    if (command == "seed") {
      recording.seed = args.seed();
    } else if (command == "level") {
      recording.start.core = args.whole("the core", 0, NUMCORES - 1);
      recording.start.level = args.whole("the level", 0, NUMLEVELS);
    } else if (command == "hold") {
      require(!move.held, line);
      move.held = args.key();
      require(move.held == Key::left || move.held == Key::right, line);
    } else if (command == "release") {
      // With no key held the optional is empty and equals no key, so a stray release throws too.
      require(args.key() == move.held, line);
      move.held.reset();
    } else if (command == "press") {
      require(args.key() == Key::space, line);
      move.action = true;
    } else if (command == "step") {
      move.steps = args.whole("the step count", 1, std::numeric_limits<int>::max());
      recording.route.push_back(move);
      // A press belongs to one stretch only, while the held key stays until its release line.
      move.action = false;
    } else {
      require(command == "until", line);
      recording.destination = args.room();
    }
  }
  return recording;
}

}  // namespace talven
