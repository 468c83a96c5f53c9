#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/atlas.h"
#include "platform/half_float.h"

namespace talven {

// An atlas's pages of distance fields, mapped into memory.
class Texels {
 public:
  // Throws std::runtime_error, naming the file, when it is missing or damaged.
  explicit Texels(const Atlas& atlas);
  ~Texels();
  Texels(const Texels&) = delete;
  Texels& operator=(const Texels&) = delete;

  // Its half floats, in rows from the top.
  const std::uint16_t* page(std::size_t number) const {
    return static_cast<const std::uint16_t*>(data_) + number * Atlas::pageSize * Atlas::pageSize;
  }

  // The distance to the ink's edge at one of a quad's texels.
  float at(const AtlasQuad& quad, int x, int y) const {
    return fromHalf(page(quad.page)[(quad.y + y) * Atlas::pageSize + quad.x + x]);
  }

 private:
  std::size_t bytes_;
  void* data_;
};

}  // namespace talven
