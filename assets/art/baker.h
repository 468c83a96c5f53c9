#pragma once

#include <filesystem>

#include "art/gallery.h"
#include "art/typeface.h"

namespace talven::art {

// Samples every sprite and glyph as a distance field, packs the fields into pages and writes the
// atlas's two files. Throws std::runtime_error when a sprite has no frames or a write fails.
void bakeAtlas(const Gallery& gallery, const Typeface& typeface,
               const std::filesystem::path& dataDir);

}  // namespace talven::art
