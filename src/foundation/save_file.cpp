/*
 * Defines the save's keys and moves its text between storage and Ini. A save has two forms, a
 * base64 "wrapped" file and a plain one; load prefers the wrapped file, save writes it and drops
 * the plain one, and reset writes a plain one and moves the wrapped file away. Load, save and
 * reset avoid overwriting a wrapped file they cannot use, renaming it to a free name instead.
 */
#include "foundation/save_file.h"

#include <utility>

#include "platform/base64.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace talven {
namespace {

constexpr const char* dataSection = "data";
constexpr double DEMO = 0;           // this is the full game
constexpr double longestTime = 1e9;  // ticks: more than a year
// Enough for a lifetime of damaged saves; past it, a file stays where it is.
constexpr int mostSetAside = 1000;

}  // namespace

Ini::Key dataKey(std::string name) { return {dataSection, std::move(name)}; }

ByCore<Ini::Key> coreKeys(std::string_view prefix) {
  ByCore<Ini::Key> keys;
  for (int core = 0; core < NUMCORES; ++core)
    keys[core] = dataKey(std::string{prefix} + std::to_string(core));
  return keys;
}

ByLevel<Ini::Key> levelKeys(std::string_view prefix) {
  ByLevel<Ini::Key> keys;
  for (int core = 0; core < NUMCORES; ++core) {
    // Level 0 and level NUMLEVELS both have keys, 12 per core. The core is a single digit, so the
    // joined numbers stay distinct: core 1, level 11 ends in "111".
    for (int level = 0; level <= NUMLEVELS; ++level)
      keys[core][level] =
          dataKey(std::string{prefix} + std::to_string(core) + std::to_string(level));
  }
  return keys;
}

std::optional<double> readTime(const Ini& ini, const Ini::Key& key) {
  return ini.real(key, 0, longestTime);
}

std::optional<double> readBestTime(const Ini& ini) {
  // A speed run through a demo is no measure of the whole game.
  if (ini.real(dataKey("demo")).value_or(DEMO) != DEMO) return std::nullopt;
  return readTime(ini, dataKey("bestTime"));
}

void writeStoryFields(Ini& ini, std::optional<double> bestTime, bool won, const Cast& cast) {
  // -1 stands for no time; it lies below the range that readTime asks for.
  ini.set(dataKey("bestTime"), bestTime.value_or(-1));
  ini.set(dataKey("won"), won);
  ini.set(dataKey("gender"), cast.GENDER);
  ini.set(dataKey("gender2"), cast.GENDER2);
  ini.set(dataKey("genderphantom"), cast.GENDERPHANTOM);
  ini.set(dataKey("demo"), DEMO);
}

Ini SaveFile::load() {
  // With neither file present this yields an Ini of empty text, the same start as a new game.
  if (!storage_.exists(names_.wrapped)) return Ini{storage_.read(names_.plain).value_or("")};
  Unwrapped wrapped = unwrap();
  if (wrapped.progress) return std::move(*wrapped.progress);
  setAside(wrapped.fault);
  return Ini{};
}

void SaveFile::save(const Ini& progress) {
  // A file that the load could not move is still here; it may yet be worth rescuing.
  if (storage_.exists(names_.wrapped)) {
    // The fault is null for a sound file, which may be overwritten. A faulty one must be moved
    // first, and if that fails nothing is written.
    if (const char* fault = unwrap().fault; fault && !setAside(fault)) return;
  }
  // The plain file goes only after the wrapped one is written, so a failed write does not cost the
  // older copy.
  if (storage_.write(names_.wrapped, base64Encode(progress.text()))) storage_.remove(names_.plain);
}

void SaveFile::reset(const Ini& fresh) {
  // The fresh file is written first; if that fails, the old save stays in place. The rename
  // matters because load ignores the plain file while a wrapped one exists.
  if (!storage_.write(names_.plain, fresh.text()) || !storage_.exists(names_.wrapped)) return;
  if (const std::optional<std::string> kept = freeName(".bak")) {
    storage_.rename(names_.wrapped, *kept);
  } else {
    log_.error(std::string{names_.wrapped} +
               " is kept as it is: there is no free name to set it aside");
  }
}

// Returns either the progress or a fault, never both. Text that does not decode becomes empty, so
// it lacks the data section and counts as damaged.
SaveFile::Unwrapped SaveFile::unwrap() const {
  const std::optional<std::string> text = storage_.read(names_.wrapped);
  if (!text) return {.fault = "cannot be read"};
  Ini progress{base64Decode(*text).value_or("")};
  if (!progress.hasSection(dataSection)) return {.fault = "is damaged"};
  return {.progress = std::move(progress)};
}

bool SaveFile::setAside(const char* fault) {
  const std::string name = names_.wrapped;
  const std::optional<std::string> kept = freeName(".bad");
  if (!kept) {
    log_.error(name + " " + fault + "; it is kept as it is: there is no free name to set it aside");
    return false;
  }
  log_.error(name + " " + fault + "; setting it aside as " + *kept);
  // The result tells save whether the name is now free to write.
  return storage_.rename(name, *kept);
}

std::optional<std::string> SaveFile::freeName(std::string_view suffix) const {
  const std::string base = names_.wrapped + std::string{suffix};
  for (int n = 1; n <= mostSetAside; ++n) {
    // The first name has no number: ".bad", then ".bad2", up to ".bad1000".
    std::string name = n == 1 ? base : base + std::to_string(n);
    if (!storage_.exists(name)) return name;
  }
  return std::nullopt;
}

}  // namespace talven
