#include "bench/frame_times.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/sdl/gl_window.h"
#include "platform/sdl/renderer.h"
#include "session/session.h"

namespace talven {
namespace {

// Shows frames as the game's own loop does, and times them.
class Screen {
 public:
  Screen(const Atlas& atlas, Vec2 pixels)
      : window_("bench", pixels), renderer_(atlas), picture_(atlas, pixels) {
    SDL_GL_SetSwapInterval(0);
    SDL_ShowWindow(window_.handle());
  }

  Canvas& canvas() { return picture_; }

  // Returns the seconds since the frame before was on the screen.
  double present() {
    SDL_PumpEvents();
    renderer_.draw(picture_, Letterbox(picture_.pixels(), picture_.pixels()));
    SDL_GL_SwapWindow(window_.handle());
    glFinish();
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  GlWindow window_;
  Renderer renderer_;
  render::Picture picture_;
  Clock::time_point lastFrame_ = Clock::now();
};

std::vector<double> timeClears(Screen& screen) {
  std::vector<double> times(200);
  for (double& time : times) {
    screen.canvas().begin({.size = {1, 1}}, white);
    time = screen.present();
  }
  return times;
}

}  // namespace

FrameTimes timeFrames(const Scene& scene, Vec2 pixels) {
  // The routes are for the default display, whose shape is as good as that of both windows.
  Session session{scene.start, scene.seed};
  Screen screen(session.headless().atlas, pixels);
  int stepsLeft = 0;
  for (const Move& move : scene.route) stepsLeft += move.steps;

  FrameTimes times;
  follow(session, scene.route, [&] {
    if (--stepsLeft == scene.frames) times.clear = timeClears(screen);
    if (stepsLeft >= scene.frames) return;
    session.draw(screen.canvas());
    times.scene.push_back(screen.present());
  });
  std::ranges::sort(times.scene);
  std::ranges::sort(times.clear);
  return times;
}

}  // namespace talven
