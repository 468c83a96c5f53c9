#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace talven {

// Hides from the leak checker what this thread allocates while it lives. The GL driver never frees
// some of what it sets up, and is unloaded before a suppression could name it.
#ifdef __SANITIZE_ADDRESS__
using ExcuseDriverLeaks = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] ExcuseDriverLeaks {};
#endif

}  // namespace talven
