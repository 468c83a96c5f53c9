/*
 * Answers the game's host requests with log lines and small INI updates. Requests are first
 * announced through `note`; volumes then go to `setVolumes`, scores and achievements to
 * `keepLowest`. `settings_` holds the values in use and `fileText_` the text behind them, which
 * `reload` compares with storage to notice an edit.
 */
#include "platform/desktop_host.h"

#include <algorithm>

#include "platform/ini.h"
#include "platform/numbers.h"
#include "platform/storage.h"

namespace talven {
namespace {

constexpr std::string_view hostFile = "host.ini";
constexpr std::string_view recordsFile = "records.ini";
constexpr double maxInset = 1000;  // pixels

Ini::Key setting(const char* name) { return {"host", name}; }

double heldVolume(double volume) { return std::clamp(volume, 0.0, 1.0); }

// The two kinds of range differ: a volume of 1.5 is held to 1, but an inset of 1200 is dropped and
// becomes 0, not 1000.
DesktopHost::Settings readSettings(const Ini& ini) {
  return {.musicVolume = heldVolume(ini.real(setting("music")).value_or(1)),
          .fxVolume = heldVolume(ini.real(setting("fx")).value_or(1)),
          .cheat = ini.flag(setting("cheat")).value_or(false),
          .insets = {ini.real(setting("insetX"), 0, maxInset).value_or(0),
                     ini.real(setting("insetY"), 0, maxInset).value_or(0)}};
}

}  // namespace

// `fileText_` starts empty, so without a `host.ini` this first `reload` returns early and the
// defaults in `Settings` stand.
DesktopHost::DesktopHost(Storage& storage, Log& log) : storage_(storage), log_(log) { reload(); }

bool DesktopHost::reload() {
  // An unedited file must not undo a volume that could not be saved.
  const std::string text = storage_.read(hostFile).value_or("");
  if (text == fileText_) return false;
  fileText_ = text;

  const Settings before = settings_;
  settings_ = readSettings(Ini{text});
  // Only volumes are reported, since the cheat switch and insets are read from `settings_`
  // whenever the game asks.
  return settings_.musicVolume != before.musicVolume || settings_.fxVolume != before.fxVolume;
}

void DesktopHost::pellix_set_music_volume(double volume) {
  note("pellix_set_music_volume " + realToText(volume));
  setVolumes(volume, settings_.fxVolume);
}

void DesktopHost::pellix_set_fx_volume(double volume) {
  note("pellix_set_fx_volume " + realToText(volume));
  setVolumes(settings_.musicVolume, volume);
}

void DesktopHost::pellix_set_icon_size(int size) {
  note("pellix_set_icon_size " + std::to_string(size));
}

void DesktopHost::pellix_show_ad(std::string_view placement) {
  note("pellix_show_ad " + std::string{placement});
}

void DesktopHost::pellix_request_review() { note("pellix_request_review"); }

void DesktopHost::postScore(std::string_view id, std::int64_t score) {
  note("score " + std::string{id} + " " + std::to_string(score));
  keepLowest("scores", id, static_cast<double>(score));
}

void DesktopHost::reportAchievement(std::string_view id) {
  note("achievement " + std::string{id});
  // The first report stores 1; a repeat finds that 1 within 0 to 1 and writes nothing.
  keepLowest("achievements", id, 1);
}

// Callers announce a request before carrying it out, so `onRequest` runs while the old settings
// and records still stand.
void DesktopHost::note(const std::string& request) {
  log_.debug(request);
  if (onRequest) onRequest(request);
}

void DesktopHost::setVolumes(double music, double fx) {
  settings_.musicVolume = heldVolume(music);
  settings_.fxVolume = heldVolume(fx);

  // The other settings are written too, as the file had them, to show what can be edited.
  Ini ini{fileText_};
  // Taken from the file's text, not from `settings_`, so a cheat switched on through `settings()`
  // does not leak into the file.
  const Settings stored = readSettings(ini);
  ini.set(setting("music"), settings_.musicVolume);
  ini.set(setting("fx"), settings_.fxVolume);
  ini.set(setting("cheat"), stored.cheat);
  ini.set(setting("insetX"), stored.insets.x);
  ini.set(setting("insetY"), stored.insets.y);
  // Remembering the written text keeps the next `reload` from taking this write for an edit.
  if (const std::string text = ini.text(); storage_.write(hostFile, text)) fileText_ = text;
}

void DesktopHost::keepLowest(std::string_view section, std::string_view id, double value) {
  const auto text = storage_.read(recordsFile);
  if (!text && storage_.exists(recordsFile)) return;  // writing now would lose the other records

  Ini records{text.value_or("")};
  const Ini::Key key{std::string{section}, std::string{id}};
  // The range check does the comparison. With 40 stored, a new 50 finds 40 within 0 to 50 and
  // stops; a new 30 finds no value within 0 to 30 and overwrites. A missing or unreadable entry is
  // filled the same way.
  if (records.real(key, 0, value)) return;
  records.set(key, value);
  storage_.write(recordsFile, records.text());
}

}  // namespace talven
