#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/storage.h"

namespace talven {

class Log;

// A save directory that is thrown away, and whose operations fail on demand.
class MemoryStorage final : public Storage {
 public:
  using Files = std::map<std::string, std::string>;

  explicit MemoryStorage(Log& log, Files files = {}) : files(std::move(files)), log_(log) {}

  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  bool write(std::string_view name, std::string_view text) override;
  bool rename(std::string_view from, std::string_view to) override;
  bool remove(std::string_view name) override;

  Files files;
  // Asked before each operation whether it fails. `verb` is "read", "write", "rename" or "remove".
  std::function<bool(std::string_view verb, std::string_view name)> fails;

 private:
  bool attempt(std::string_view verb, std::string_view name, bool possible = true) const;

  Log& log_;
};

}  // namespace talven
