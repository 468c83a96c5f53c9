#pragma once

#include <string>

#include "sound_baker/score.h"

namespace talven {

// Writes a score out in full, as the plain ABC that abc2midi plays: every voice in every bar, with
// figures and drum grids turned into notes. Throws std::runtime_error on a line that does not fit.
std::string arrange(const Score& score);

}  // namespace talven
