/*
 * Runs a program on SDL at a fixed step rate. `Desktop` owns the window, sound, input and storage,
 * and its loop handles events, runs as many steps as the elapsed time calls for, and then either
 * draws once or sleeps until the next step is due. `runOnDesktop` builds all this, and turns an
 * exception from the setup or the run into a message and exit code 1.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

#include "platform/atlas.h"
#include "platform/data_dir.h"
#include "platform/desktop_host.h"
#include "platform/disk_storage.h"
#include "platform/mixer.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/input_events.h"
#include "platform/sdl/renderer.h"
#include "platform/step_pacer.h"

namespace talven {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

class SdlLog final : public Log {
 public:
  // The SDL that Debian 12 has does not read this variable itself.
  SdlLog() {
    // Debug lines are below SDL's default priority for this category, so they show only when the
    // variable is set.
    if (SDL_getenv("SDL_LOGGING")) SDL_LogSetPriority(category, SDL_LOG_PRIORITY_DEBUG);
  }

  void debug(std::string_view line) override { write(SDL_LOG_PRIORITY_DEBUG, line); }
  void error(std::string_view line) override { write(SDL_LOG_PRIORITY_ERROR, line); }

 private:
  static constexpr int category = SDL_LOG_CATEGORY_APPLICATION;

  static void write(SDL_LogPriority priority, std::string_view line) {
    // The length is passed along because a string_view need not end in a null, and the fixed
    // format keeps percent signs in the line from being interpreted.
    SDL_LogMessage(category, priority, "%.*s", static_cast<int>(line.size()), line.data());
  }
};

std::filesystem::path findSaveDir(Log& log) {
  // SDL allocates this string, so it has to be released with SDL_free.
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "talven"), SDL_free);
  if (path) return path.get();
  log.error(std::string("There is no save directory, so nothing is kept: ") + SDL_GetError());
  // Not a directory: every read finds nothing, and every write fails and says so.
  return "/dev/null";
}

// Everything that a program runs on, and the loop that runs it.
class Desktop {
 public:
  Desktop() {
    mixer_.onPlay = [this](Sound sound) { log_.debug(nameOf(sound)); };
  }

  Platform& platform() { return platform_; }
  void run(Program& program);

 private:
  void handleEvents(Program& program);
  void draw(const Program& program);

  SdlLog log_;
  std::filesystem::path dataDir_ = findDataDir();
  Atlas atlas_ = Atlas::load(dataDir_);
  Mixer mixer_{dataDir_};
  DesktopWindow window_{dataDir_ / "icon.bmp"};
  Renderer renderer_{atlas_};
  render::Picture picture_{atlas_, window_.displaySize()};
  // Members are destroyed in reverse order, so the device is closed before the mixer that its
  // callback fills from. Keep it declared after `mixer_`.
  AudioDevice audio_{mixer_, log_};
  Subsystem gamepads_{SDL_INIT_GAMECONTROLLER};
  InputEvents input_;
  DiskStorage storage_{findSaveDir(log_), log_};
  DesktopHost host_{storage_, log_};
  Platform platform_{log_, window_, host_, storage_, mixer_, atlas_};
  bool hasDrawn_ = false;
};

void Desktop::run(Program& program) {
  window_.show();
  StepPacer pacer;
  Clock::time_point lastTurn = Clock::now();
  while (!window_.isQuitting()) {
    handleEvents(program);
    const Clock::time_point now = Clock::now();
    // Moving `lastTurn` on in the same expression loses no time: what the steps and the drawing
    // take is counted in the next turn.
    const int steps = pacer.advance(Seconds(now - std::exchange(lastTurn, now)).count());
    // A step may itself close the window, and then the steps still due are skipped.
    for (int i = 0; i < steps && !window_.isQuitting(); ++i) {
      program.step(input_.nextStep());
      audio_.step();
    }
    // Only a step changes the picture, so a fast display or one without vsync gets no extra frames.
    if (steps > 0) {
      draw(program);
    } else {
      std::this_thread::sleep_for(Seconds(pacer.secondsToNextStep()));
    }
  }
}

void Desktop::handleEvents(Program& program) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    input_.handle(event, window_.letterbox(), window_.points());
    if (event.type == SDL_QUIT) window_.quit();
    const bool gainedFocus =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    // The reload is tried only when the window regains focus, and the program is told only if it
    // returns true.
    if (gainedFocus && host_.reload()) program.answer(volumeAnswer);
  }
}

void Desktop::draw(const Program& program) {
  // The steps go on while minimized, and the loop still sleeps in turns that have none.
  if (window_.isMinimized()) return;
  const Letterbox box = window_.letterbox();
  // The new size counts only from the picture's next `begin`, so it must be set before the program
  // draws.
  picture_.resize(box.size);
  program.draw(picture_);
  renderer_.draw(picture_, box);
  window_.present();
  // `exchange` returns the old flag, so the note is logged once, after the first frame has been
  // presented.
  if (!std::exchange(hasDrawn_, true)) log_.debug(firstFrameNote);
}

}  // namespace

int runOnDesktop(const std::function<std::unique_ptr<Program>(Platform&)>& makeProgram) {
  SDL_SetHint(SDL_HINT_APP_NAME, programName);
  int exitCode = 0;
  try {
    Desktop desktop;
    // The program is a temporary that dies at the end of this statement, before the desktop whose
    // platform it was given.
    desktop.run(*makeProgram(desktop.platform()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s cannot run. %s\n", programName, error.what());
    exitCode = 1;
  }
  // Comes after the try block, so that the desktop's destructors have run while SDL was still up.
  SDL_Quit();
  return exitCode;
}

}  // namespace talven
