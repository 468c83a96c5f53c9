#pragma once

#include <cstdint>

namespace talven {

// One playing of a sound. It may outlive the playing: calls on an ended voice do nothing.
enum class Voice : std::uint32_t { none = 0 };

}  // namespace talven
