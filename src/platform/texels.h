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

  const void* data() const { return data_; }

  // The distance to the ink's edge at one of a quad's texels.
  float at(const AtlasQuad& quad, int x, int y) const {
    constexpr std::size_t row = Atlas::pageSize;
    const std::size_t index = (quad.page * row + quad.y + y) * row + quad.x + x;
    return fromHalf(static_cast<const std::uint16_t*>(data_)[index]);
  }

 private:
  std::size_t bytes_;
  void* data_;
};

}  // namespace talven
