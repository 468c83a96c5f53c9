/*
 * Imitates file storage with a map and injectable failures. Operations ask `attempt`, which
 * consults `fails` and logs a refusal.
 */
#include "platform/headless/memory_storage.h"

#include <utility>

#include "platform/platform.h"

namespace talven {

bool MemoryStorage::exists(std::string_view name) const {
  return files.contains(std::string{name});
}

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
  // An absent name is no failure: nothing is logged and `fails` is not asked.
  if (!exists(name) || !attempt("read", name)) return std::nullopt;
  return files.at(std::string{name});
}

bool MemoryStorage::write(std::string_view name, std::string_view text) {
  if (!attempt("write", name)) return false;
  files[std::string{name}] = text;
  return true;
}

bool MemoryStorage::rename(std::string_view from, std::string_view to) {
  if (!attempt("rename", from, exists(from))) return false;
  // The right side runs first, so the old entry is gone before the new one is made, and renaming a
  // name to itself keeps its text. `attempt` has ensured that there is an entry to extract.
  files[std::string{to}] = std::move(files.extract(std::string{from}).mapped());
  return true;
}

bool MemoryStorage::remove(std::string_view name) {
  if (exists(name) && !attempt("remove", name)) return false;
  files.erase(std::string{name});
  return true;
}

bool MemoryStorage::attempt(std::string_view verb, std::string_view name, bool possible) const {
  if (possible && !(fails && fails(verb, name))) return true;
  log_.error("Cannot " + std::string{verb} + " " + std::string{name});
  return false;
}

}  // namespace talven
