#pragma once

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace talven {

using Arguments = std::vector<std::string>;

// A baker's `main`: what it throws becomes a message and a failed build.
inline int runBaker(int argc, char** argv, void (*bake)(const Arguments&)) {
  try {
    bake(Arguments(argv + 1, argv + argc));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
}

}  // namespace talven
