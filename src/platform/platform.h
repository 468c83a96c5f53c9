#pragma once

#include <cstdint>
#include <string_view>

#include "platform/vec2.h"

namespace talven {

class Atlas;
class Mixer;
class Storage;

inline constexpr int stepsPerSecond = 60;

class Log {
 public:
  virtual ~Log() = default;
  virtual void debug(std::string_view line) = 0;
  virtual void error(std::string_view line) = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // In pixels, as it was at launch. Pointer positions are given in these pixels.
  virtual Vec2 displaySize() const = 0;
  virtual void setFullscreen(bool on) = 0;
  // Blocks until the player dismisses it.
  virtual void showMessage(std::string_view text) = 0;
  // Ends the program after this step.
  virtual void quit() = 0;
};

// The id of the answer that the host sends when its volumes have changed.
inline constexpr std::string_view volumeAnswer = "pellix_volume_callback";

// The app that the game runs inside, with its leaderboards and achievements.
class Host {
 public:
  virtual ~Host() = default;
  virtual Vec2 pellix_get_safe_area() const = 0;
  virtual double pellix_get_music_volume() const = 0;
  virtual double pellix_get_fx_volume() const = 0;
  virtual void pellix_set_music_volume(double volume) = 0;
  virtual void pellix_set_fx_volume(double volume) = 0;
  virtual bool pellix_is_cheat_mode_on() const = 0;
  // 1 during play, 2 in menus and the pause.
  virtual void pellix_set_icon_size(int size) = 0;
  virtual void pellix_show_ad(std::string_view placement) = 0;
  virtual void pellix_request_review() = 0;

  virtual void postScore(std::string_view id, std::int64_t score) = 0;
  virtual void reportAchievement(std::string_view id) = 0;
};

// Everything outside the game, as sdl/ or headless/ supplies it.
struct Platform {
  Log& log;
  Window& window;
  Host& host;
  Storage& storage;
  Mixer& mixer;
  const Atlas& atlas;
};

}  // namespace talven
