#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talven {

// The files of the save directory, by name. An operation that fails changes nothing, says so in the
// error log, and returns false or no value.
class Storage {
 public:
  virtual ~Storage() = default;

  // False only when the file is known to be absent, so that doubt never passes for a first launch.
  virtual bool exists(std::string_view name) const = 0;
  // A missing file gives no value either, but is not an error.
  virtual std::optional<std::string> read(std::string_view name) const = 0;
  // Atomic: whatever happens, the file holds all of its old text or all of the new.
  virtual bool write(std::string_view name, std::string_view text) = 0;
  // Replaces `to`.
  virtual bool rename(std::string_view from, std::string_view to) = 0;
  // Removing a missing file succeeds.
  virtual bool remove(std::string_view name) = 0;
};

}  // namespace talven
