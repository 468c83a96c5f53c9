#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace talven {

// The host on a desktop, where no app surrounds the game. Its settings are `host.ini` and its
// leaderboards and achievements `records.ini`, both in the save directory; the overlay icon, ads
// and review requests are lines in the debug log.
class DesktopHost final : public Host {
 public:
  struct Settings {
    double musicVolume = 1;
    double fxVolume = 1;
    bool cheat = false;
    Vec2 insets;  // pixels
  };

  DesktopHost(Storage& storage, Log& log);

  // Takes up edits to `host.ini`. True when a volume changed: the game is owed `volumeAnswer`.
  bool reload();

  // Holds them to 0..1 and saves them.
  void setVolumes(double music, double fx);
  // What is changed through this is not saved.
  Settings& settings() { return settings_; }

  Vec2 pellix_get_safe_area() const override { return settings_.insets; }
  double pellix_get_music_volume() const override { return settings_.musicVolume; }
  double pellix_get_fx_volume() const override { return settings_.fxVolume; }
  bool pellix_is_cheat_mode_on() const override { return settings_.cheat; }
  void pellix_set_music_volume(double volume) override;
  void pellix_set_fx_volume(double volume) override;
  void pellix_set_icon_size(int size) override;
  void pellix_show_ad(std::string_view placement) override;
  void pellix_request_review() override;

  // Keeps the lowest score of each id.
  void postScore(std::string_view id, std::int64_t score) override;
  void reportAchievement(std::string_view id) override;

  // Told of everything that the game asks for, as in "pellix_set_icon_size 1".
  std::function<void(const std::string&)> onRequest;

 private:
  void note(const std::string& request);
  void keepLowest(std::string_view section, std::string_view id, double value);

  Storage& storage_;
  Log& log_;
  Settings settings_;
  std::string fileText_;  // host.ini, as last read or written
};

}  // namespace talven
