/*
 * Maps an atlas's texel file read-only for the life of the object, and turns a file that cannot be
 * opened, sized as expected or mapped into an exception.
 */
#include "platform/texels.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace talven {

Texels::Texels(const Atlas& atlas)
    : bytes_(sizeof(std::uint16_t) * Atlas::pageSize * Atlas::pageSize * atlas.pageCount()),
      data_(MAP_FAILED) {
  if (const int file = open(atlas.texelFile().c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
    if (lseek(file, 0, SEEK_END) == static_cast<off_t>(bytes_)) {
      data_ = mmap(nullptr, bytes_, PROT_READ, MAP_PRIVATE, file, 0);
    }
    // The mapping stays valid after its descriptor is closed.
    close(file);
  }
  if (data_ == MAP_FAILED) {
    throw std::runtime_error(atlas.texelFile().string() + " is missing or damaged");
  }
}

Texels::~Texels() { munmap(data_, bytes_); }

}  // namespace talven
