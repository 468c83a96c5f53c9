#pragma once

#include <filesystem>

namespace talven {

// The folder of baked art and sound, found from where the running program lies: in a build tree or
// an installation. Throws std::runtime_error, naming the places tried, when there is none.
std::filesystem::path findDataDir();

}  // namespace talven
