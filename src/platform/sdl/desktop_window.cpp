#include "platform/sdl/desktop_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace talven {
namespace {

// Of the display, when not in full screen.
constexpr double windowedShare = 0.75;

// With no display to be had, SDL falls back on a driver that shows nothing.
bool isBlindFallback(std::string_view driver) {
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
         SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

Vec2 measureDisplay(const Subsystem& video) {
  SDL_Rect bounds{};
  if (!video.isRunning() || SDL_GetDisplayBounds(0, &bounds) != 0) {
    throw std::runtime_error(std::string("There is no display: ") + SDL_GetError());
  }
  if (isBlindFallback(SDL_GetCurrentVideoDriver())) {
    throw std::runtime_error("There is no display: neither X11 nor Wayland can be reached");
  }
  return {static_cast<double>(bounds.w), static_cast<double>(bounds.h)};
}

}  // namespace

DesktopWindow::DesktopWindow(const std::filesystem::path& iconFile)
    : video_(SDL_INIT_VIDEO),
      displayPoints_(measureDisplay(video_)),
      window_(programName, displayPoints_ * windowedShare),
      displayPixels_(displayPoints_ * (window_.pixels().x / window_.points().x)) {
  if (SDL_Surface* icon = SDL_LoadBMP(iconFile.c_str())) {
    SDL_SetWindowIcon(window_.handle(), icon);
    SDL_FreeSurface(icon);
  }
  // Otherwise holding a letter key can open an input method's pop-up.
  SDL_StopTextInput();
  // Where this fails, the loop's own pacing is enough.
  SDL_GL_SetSwapInterval(1);
}

void DesktopWindow::setFullscreen(bool on) {
  if (on == isFullscreen_) return;
  isFullscreen_ = on;
  // Full screen is only a request to the window manager, and there may be none to size the window.
  if (on) resize(displayPoints_);
  SDL_SetWindowFullscreen(window_.handle(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) resize(displayPoints_ * windowedShare);
}

void DesktopWindow::showMessage(std::string_view text) {
  const std::string message(text);
  // X11 cannot show the box without its own old fonts, which not every system has.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, programName, message.c_str(),
                               window_.handle()) != 0) {
    SDL_Log("%s", message.c_str());
  }
}

void DesktopWindow::show() { SDL_ShowWindow(window_.handle()); }

void DesktopWindow::present() { SDL_GL_SwapWindow(window_.handle()); }

bool DesktopWindow::isMinimized() const {
  return (SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

void DesktopWindow::resize(Vec2 points) {
  SDL_SetWindowSize(window_.handle(), static_cast<int>(points.x), static_cast<int>(points.y));
  SDL_SetWindowPosition(window_.handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace talven
