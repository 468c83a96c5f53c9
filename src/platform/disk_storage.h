#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace talven {

class Log;

// Real files in one directory, which the first write creates if need be.
class DiskStorage final : public Storage {
 public:
  DiskStorage(std::filesystem::path dir, Log& log);

  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  bool write(std::string_view name, std::string_view text) override;
  bool rename(std::string_view from, std::string_view to) override;
  bool remove(std::string_view name) override;

 private:
  // Logs the cause that errno holds, and returns false.
  bool fail(std::string_view verb, std::string_view name) const;
  void syncDirectory() const;

  std::filesystem::path dir_;
  Log& log_;
};

}  // namespace talven
