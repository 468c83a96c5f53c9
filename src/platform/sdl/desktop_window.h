#pragma once

#include <filesystem>

#include "platform/letterbox.h"
#include "platform/platform.h"
#include "platform/sdl/gl_window.h"

namespace talven {

inline constexpr const char* programName = "Talven Reravere";

// The game's window. It stays hidden until `show`, so that it first appears in the right mode.
class DesktopWindow final : public Window {
 public:
  // Throws std::runtime_error when there is no display or no OpenGL ES 3.
  explicit DesktopWindow(const std::filesystem::path& iconFile);

  Vec2 displaySize() const override { return displayPixels_; }
  void setFullscreen(bool on) override;
  void showMessage(std::string_view text) override;
  void quit() override { isQuitting_ = true; }

  void show();
  void present();
  bool isQuitting() const { return isQuitting_; }
  bool isMinimized() const;
  Vec2 points() const { return window_.points(); }
  Letterbox letterbox() const { return {displayPixels_, window_.pixels()}; }

 private:
  void resize(Vec2 points);

  Subsystem video_;
  Vec2 displayPoints_;
  GlWindow window_;
  Vec2 displayPixels_;
  bool isFullscreen_ = false;
  bool isQuitting_ = false;
};

}  // namespace talven
