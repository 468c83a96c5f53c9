#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/records.h"
#include "platform/ini.h"

namespace talven {

class Log;
class Storage;

// A key of the one section that the preferences and both modes' progress use.
Ini::Key dataKey(std::string name);
// The keys `prefix` + core ("toplevel0" ...), and `prefix` + core + level ("lvlTime010" ...).
ByCore<Ini::Key> coreKeys(std::string_view prefix);
ByLevel<Ini::Key> levelKeys(std::string_view prefix);

// A time in ticks. No value when it is missing, negative or beyond belief.
std::optional<double> readTime(const Ini& ini, const Ini::Key& key);

// The fields of the story that both modes' files hold.
std::optional<double> readBestTime(const Ini& ini);
void writeStoryFields(Ini& ini, std::optional<double> bestTime, bool won, const Cast& cast);

// A mode's progress on disk: an INI text wrapped in base64, or its plain form from a reset until
// the next save. Whichever operation fails, the next load gives the old progress or the new.
class SaveFile {
 public:
  struct Names {
    const char* wrapped;
    const char* plain;
  };

  SaveFile(Names names, Storage& storage, Log& log) : names_(names), storage_(storage), log_(log) {}

  // Empty when there is no progress. So is a file that cannot be read or does not decode, and it is
  // kept as NAME.bad, or NAME.bad2, NAME.bad3 and so on when that name is taken.
  Ini load();
  void save(const Ini& progress);
  // Starts again from `fresh`. What was saved before is kept as NAME.bak, or the first of
  // NAME.bak2, NAME.bak3 ... that is free. Nothing set aside is ever replaced.
  void reset(const Ini& fresh);

 private:
  // The progress in the wrapped file, or what the log says of a file that gives none.
  struct Unwrapped {
    std::optional<Ini> progress;
    const char* fault = nullptr;
  };
  Unwrapped unwrap() const;
  bool setAside(const char* fault);
  // NAME + `suffix`, numbered from 2 if need be, under which no file is kept yet.
  std::optional<std::string> freeName(std::string_view suffix) const;

  Names names_;
  Storage& storage_;
  Log& log_;
};

}  // namespace talven
