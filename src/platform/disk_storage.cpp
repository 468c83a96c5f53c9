/*
 * Keeps named texts as files, replacing each one whole. `write` fills a temporary file, forces it
 * to disk, renames it over the old one and then syncs the directory, so a failure on the way
 * leaves the old text in place. Failures of the public operations go through `fail`, which depends
 * on `errno` still being that of the failed call.
 */
#include "platform/disk_storage.h"

#include <dirent.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/platform.h"

namespace talven {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// `fflush` hands the C library's buffer to the kernel, and only then can `fsync` force it to disk.
// The file is closed on return, before the caller renames it.
bool writeAndSync(const std::filesystem::path& path, std::string_view text) {
  const File file{std::fopen(path.c_str(), "wb")};
  return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
         std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

}  // namespace

DiskStorage::DiskStorage(std::filesystem::path dir, Log& log) : dir_(std::move(dir)), log_(log) {}

// Only a definite "not found" counts as absent. A file whose status cannot be determined counts as
// present, so that `read` tries it and logs the cause.
bool DiskStorage::exists(std::string_view name) const {
  std::error_code error;
  return std::filesystem::status(dir_ / name, error).type() !=
         std::filesystem::file_type::not_found;
}

std::optional<std::string> DiskStorage::read(std::string_view name) const {
  if (!exists(name)) return std::nullopt;
  const File file{std::fopen((dir_ / name).c_str(), "rb")};
  if (file) {
    std::string text;
    std::array<char, 4096> block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get()))
      text.append(block.data(), size);
    // `fread` returns 0 both at the end and on an error; only `ferror` tells them apart, so a
    // partly read text is not returned as whole.
    if (!std::ferror(file.get())) return text;
  }
  fail("read", name);
  return std::nullopt;
}

bool DiskStorage::write(std::string_view name, std::string_view text) {
  std::error_code ignored;  // a directory that cannot be made shows in the write
  std::filesystem::create_directories(dir_, ignored);

  // Two running games must not write into the same temporary file.
  const auto path = dir_ / name;
  // Lies beside its target, as in host.ini.4711.tmp, because a rename works only within one file
  // system.
  const auto temporary = path.string() + "." + std::to_string(::getpid()) + ".tmp";
  if (!writeAndSync(temporary, text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Logged before the clean-up, as `unlink` may overwrite `errno`.
    fail("write", name);
    ::unlink(temporary.c_str());
    return false;
  }
  syncDirectory();
  return true;
}

bool DiskStorage::rename(std::string_view from, std::string_view to) {
  if (std::rename((dir_ / from).c_str(), (dir_ / to).c_str()) != 0) return fail("rename", from);
  syncDirectory();
  return true;
}

bool DiskStorage::remove(std::string_view name) {
  // Removing a file that is not there counts as success and logs nothing.
  return !exists(name) || ::unlink((dir_ / name).c_str()) == 0 || fail("remove", name);
}

bool DiskStorage::fail(std::string_view verb, std::string_view name) const {
  // Read first, before the calls below can change `errno`.
  const std::string cause = std::generic_category().message(errno);
  log_.error("Cannot " + std::string{verb} + " " + (dir_ / name).string() + ": " + cause);
  return false;
}

// Makes a rename outlast a power cut. Some file systems cannot, and the rename stands regardless.
void DiskStorage::syncDirectory() const {
  if (DIR* dir = ::opendir(dir_.c_str())) {
    ::fsync(::dirfd(dir));
    ::closedir(dir);
  }
}

}  // namespace talven
