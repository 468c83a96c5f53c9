/*
 * Reads a playtest script line by line and carries out each command on a Session. Runner::run
 * offers the command to one group of parsers after another; the group that knows it reads the
 * arguments and returns an action, which runs only once the whole line has proved well formed. The
 * Session is made late, by a starting command or by the first action that needs it, so settings
 * can gather in seed_ and options_ beforehand. Failures travel as exceptions to runScript, which
 * prints them with the line number and turns them into a ScriptResult.
 */
#include "playtest/script.h"

#include <stb_image_write.h>

#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include "platform/sdl/offscreen.h"
#include "playtest/arguments.h"
#include "playtest/reports.h"
#include "playtest/wav_writer.h"
#include "session/session.h"

namespace talven {
namespace {

// Bounds the display's sides and the insets, and touches in both directions, from -16384 to 16384.
constexpr int mostPixels = 16384;
constexpr int mostSteps = std::numeric_limits<int>::max();

// A type of its own, so that runScript can tell a room that was missed from a script that is
// wrong.
struct RoomNotReached : std::runtime_error {
  using runtime_error::runtime_error;
};

// Carries out commands. Each throws when it cannot.
class Runner {
 public:
  explicit Runner(std::ostream& out) : out_(out) {}

  void run(const std::string& line);
  bool ended() const { return session_ && session_->ended(); }
  std::vector<std::string> takeErrors() {
    // Before the program starts there is no log to read. Afterwards the lines are moved out, so
    // each is printed once.
    if (!session_) return {};
    return std::exchange(session_->headless().log.errorLines, {});
  }

 private:
  using Action = std::function<void()>;

  // Each group reads a command's arguments and returns what it does, or nothing for a command of
  // another group. So a line with a bad argument has no effect at all.
  Action parseSetting(const std::string& command, Arguments& args);
  Action parseStart(const std::string& command, Arguments& args);
  Action parseInput(const std::string& command, Arguments& args);
  Action parseTime(const std::string& command, Arguments& args);
  Action parseOutput(const std::string& command, Arguments& args);

  // Starts the program as at launch, unless it is running.
  Session& session();
  void start(const std::optional<StartingPoint>& point);
  void until(RoomId room, int most);
  void shot(const std::string& path);
  void listen(const std::string& path);
  void connectRecordings();

  std::ostream& out_;
  std::uint64_t seed_ = 1;
  HeadlessOptions options_;
  std::vector<WavWriter> recordings_;
  std::optional<Session> session_;
  // Made from the atlas that session_ holds, and declared after it so as to be destroyed first.
  std::optional<Offscreen> offscreen_;
};

Vec2 readPair(Arguments& args, double least, double most) {
  // A braced list evaluates its elements from left to right, so X is read before Y. As plain
  // function arguments the order would be open.
  return {args.real("X", least, most), args.real("Y", least, most)};
}

int readCore(Arguments& args) { return args.whole("the core", 0, NUMCORES - 1); }
int readLevel(Arguments& args) { return args.whole("the level", 0, NUMLEVELS); }
int readPointer(Arguments& args) { return args.whole("the pointer", 0, pointerCount - 1); }
int readSteps(Arguments& args) { return args.whole("the step count", 0, mostSteps); }

void Runner::run(const std::string& line) {
  Arguments args{line};
  if (args.atEnd()) return;
  const std::string command = args.word("the command");
  // An empty Action means that the group does not know the command, and the next one is tried. A
  // group must therefore take no words before it has recognised the command.
  for (const auto parse : {&Runner::parseSetting, &Runner::parseStart, &Runner::parseInput,
                           &Runner::parseTime, &Runner::parseOutput}) {
    if (const Action action = (this->*parse)(command, args)) {
      // Runs before the action, so that "step 5 6" is refused without stepping at all.
      args.expectEnd();
      action();
      return;
    }
  }
  throw std::invalid_argument("unknown command '" + command + "'");
}

Runner::Action Runner::parseSetting(const std::string& command, Arguments& args) {
  Action set;
  if (command == "seed") {
    // The capture reads the word now, while the line is being parsed; the body runs later, when
    // args is no longer needed.
    set = [this, seed = args.seed()] { seed_ = seed; };
  } else if (command == "display") {
    const double width = args.whole("the width", 0, mostPixels);
    const double height = args.whole("the height", 0, mostPixels);
    set = [=, this] { options_.display = {width, height}; };
  } else if (command == "insets") {
    set = [this, insets = readPair(args, 0, mostPixels)] { options_.insets = insets; };
  } else if (command == "cheat") {
    const std::string state = args.word("'on' or 'off'");
    if (state != "on" && state != "off") throw std::invalid_argument("cheat is 'on' or 'off'");
    set = [=, this] { options_.cheat = state == "on"; };
  } else if (command == "saves") {
    set = [this, dir = args.word("the directory")] { options_.saveDir = dir; };
  }
  // The session takes its seed and options when it is made, so a later change would have no
  // effect. The test of set lets the commands of other groups pass through.
  if (set && session_) throw std::invalid_argument(command + " must come before anything runs");
  return set;
}

Runner::Action Runner::parseStart(const std::string& command, Arguments& args) {
  StartingPoint point;
  if (command == "level") {
    // The core is read in a statement of its own, as the order in which the arguments of atLevel
    // are evaluated is not fixed and both readers take the next word.
    const int core = readCore(args);
    point = atLevel(core, readLevel(args));
  } else if (command == "run") {
    point = atRun(readCore(args));
  } else if (command == "room") {
    point = atRoom(args.room());
    // Core and level are optional but go together: "room" with a core and no level fails in
    // readLevel.
    if (!args.atEnd()) {
      point.core = readCore(args);
      point.level = readLevel(args);
    }
  } else {
    return {};
  }
  return [=, this] { start(point); };
}

Runner::Action Runner::parseInput(const std::string& command, Arguments& args) {
  if (command == "hold") return [this, key = args.key()] { session().hold(key); };
  if (command == "release") return [this, key = args.key()] { session().release(key); };
  if (command == "press") return [this, key = args.key()] { session().press(key); };
  if (command == "stick") return [this, tilt = readPair(args, -1, 1)] { session().stick(tilt); };
  if (command == "lift") return [this, pointer = readPointer(args)] { session().lift(pointer); };
  if (command == "touch") {
    const int pointer = readPointer(args);
    const Vec2 pixel = readPair(args, -mostPixels, mostPixels);
    return [=, this] { session().touch(pointer, pixel); };
  }
  if (command == "volume") {
    const double music = args.real("the music volume", 0, 1);
    const double fx = args.real("the effects volume", 0, 1);
    return [=, this] { session().volume(music, fx); };
  }
  return {};
}

Runner::Action Runner::parseTime(const std::string& command, Arguments& args) {
  if (command == "step") return [this, count = readSteps(args)] { session().step(count); };
  if (command != "until") return {};
  const RoomId room = args.room();
  // Captures are initialised in order, and room is already read, so the words are taken as ROOM
  // STEPS.
  return [this, room, most = readSteps(args)] { until(room, most); };
}

Runner::Action Runner::parseOutput(const std::string& command, Arguments& args) {
  // session() starts the program if need be, so even a script of this one command prints a state.
  // std::endl flushes, so that a reader on a pipe sees the line at once.
  if (command == "state") return [this] { out_ << reportState(session()) << std::endl; };
  if (command == "rows") return [this] { out_ << reportRows(session().game()) << std::endl; };
  if (command == "shot") return [this, path = args.word("the file")] { shot(path); };
  if (command == "listen") return [this, path = args.word("the file")] { listen(path); };
  return {};
}

Session& Runner::session() {
  if (!session_) start(atLaunch);
  return *session_;
}

void Runner::start(const std::optional<StartingPoint>& point) {
  // A second starting command restarts the same Session instead of making a new one, which keeps
  // its headless platform, its listener and the atlas that offscreen_ was made from.
  if (session_) {
    session_->restart(point);
    return;
  }
  session_.emplace(point, seed_, options_);
  connectRecordings();
}

void Runner::until(RoomId room, int most) {
  // The room may be reached already, in which case no step is taken.
  if (session().until(room, most)) return;
  // A program that ended early has stopped stepping, so the message gives that as the reason and
  // not the room.
  const std::string instead = ended() ? "the game ended the program"
                                      : "the room is " + std::string{nameOf(session().roomId())};
  throw RoomNotReached(std::string{nameOf(room)} + " was not reached in " + std::to_string(most) +
                       " steps: " + instead);
}

void Runner::shot(const std::string& path) {
  constexpr int pixelBytes = 3;
  const int width = static_cast<int>(options_.display.x);
  const int height = static_cast<int>(options_.display.y);
  if (width == 0 || height == 0) throw std::invalid_argument("the display has no size");

  // Made once and reused. Its size stays right because the display cannot be set once a session
  // exists.
  if (!offscreen_) offscreen_.emplace(session().headless().atlas, width, height);
  session().draw(offscreen_->canvas());
  const auto pixels = offscreen_->readRgb();
  // The last argument is the length of a row in bytes, with no padding: a width of 100 gives 300.
  // A result of 0 means that the file was not written.
  if (!stbi_write_png(path.c_str(), width, height, pixelBytes, pixels.data(), width * pixelBytes))
    throw std::runtime_error("cannot write " + path);
}

// Does not start the program, so that it may come before a starting command.
void Runner::listen(const std::string& path) {
  recordings_.emplace_back(path);
  connectRecordings();
}

// Called when a session is made and when a recording is added, so the two may come in either
// order. Without recordings the listener stays unset, and the session need not hand over its mix.
void Runner::connectRecordings() {
  if (!session_ || recordings_.empty()) return;
  // Goes through recordings_ itself at each call, so a recording that is added later gets the
  // sound from then on, and the vector may move its elements as it grows.
  session_->listener = [this](std::span<const float> mix) {
    for (WavWriter& recording : recordings_) recording.append(mix);
  };
}

}  // namespace

ScriptResult runScript(std::istream& script, std::string_view name, std::ostream& out,
                       std::ostream& err) {
  Runner runner{out};
  ScriptResult result = ScriptResult::done;
  std::string line;
  // Stops at the first failure, at the end of the program or at the end of the script. Each line
  // counts, blank ones too, so the number matches the one in an editor.
  for (int number = 1;
       result == ScriptResult::done && !runner.ended() && std::getline(script, line); ++number) {
    try {
      runner.run(line);
    } catch (const std::exception& failure) {
      err << name << ':' << number << ": " << failure.what() << '\n';
      const bool missed = dynamic_cast<const RoomNotReached*>(&failure) != nullptr;
      result = missed ? ScriptResult::roomNotReached : ScriptResult::badScript;
    }
    // Done after a failed line as well, so that the game's own errors from that line are not lost.
    for (const std::string& error : runner.takeErrors()) err << error << '\n';
  }
  return result;
}

}  // namespace talven
