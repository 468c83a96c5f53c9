/*
 * Brings up what drawing needs: an SDL subsystem held for an object's lifetime, then a hidden
 * window with an OpenGL ES 3 context. GlWindow's constructor sets the context's attributes,
 * creates the window and then its context, and either both exist or it throws. The context is
 * declared after the window, so it is deleted first.
 */
#include "platform/sdl/gl_window.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/sdl/driver_leaks.h"

namespace talven {
namespace {

// With no GL driver, GLX ends the program inside Xlib before it can say what is wrong. EGL does
// not, but a software GL then sends each frame to the X server without shared memory.
class SurviveXErrors {
 public:
  // The handler is one for the whole process, so the one found here is kept and later put back.
  SurviveXErrors() : before_(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
  ~SurviveXErrors() { XSetErrorHandler(before_); }
  SurviveXErrors(const SurviveXErrors&) = delete;
  SurviveXErrors& operator=(const SurviveXErrors&) = delete;

 private:
  XErrorHandler before_;
};

// A size is at least 1 each way, because callers divide by it.
Vec2 sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  measure(window, &width, &height);
  return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

}  // namespace

// Flags of 0 record a failed start, and quitting 0 then stops nothing.
Subsystem::Subsystem(unsigned flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}

Subsystem::~Subsystem() { SDL_QuitSubSystem(flags_); }

GlWindow::GlWindow(const char* title, Vec2 size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  const ExcuseDriverLeaks excuse{};
  const SurviveXErrors survive;
  // SDL reads these while it creates the window and the context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  constexpr Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.x), static_cast<int>(size.y), flags));
  // Without a window context_ stays empty, so one check catches both failures.
  if (window_) context_.reset(SDL_GL_CreateContext(handle()));
  if (!context_) {
    throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
  }
}

Vec2 GlWindow::points() const { return sizeOf(handle(), SDL_GetWindowSize); }

Vec2 GlWindow::pixels() const { return sizeOf(handle(), SDL_GL_GetDrawableSize); }

void GlWindow::makeCurrent() const { SDL_GL_MakeCurrent(handle(), context_.get()); }

}  // namespace talven
