#pragma once

#include <memory>

#include "platform/vec2.h"

struct SDL_Window;

namespace talven {

// Keeps some of SDL's subsystems running for as long as it lives.
class Subsystem {
 public:
  explicit Subsystem(unsigned flags);
  ~Subsystem();
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  bool isRunning() const { return flags_ != 0; }

 private:
  unsigned flags_;
};

// A window, hidden at first, with an OpenGL ES 3 context. SDL's video must be running.
class GlWindow {
 public:
  // Throws std::runtime_error when there is no such context to be had.
  GlWindow(const char* title, Vec2 size);

  SDL_Window* handle() const { return window_.get(); }
  // The window's size. On a HiDPI display it has more pixels than points.
  Vec2 points() const;
  Vec2 pixels() const;
  void makeCurrent() const;

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace talven
