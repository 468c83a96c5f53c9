// bake_art FONT_FILE DATA_DIR: draws all the art and writes it as the game reads it.

#include <cstdio>
#include <exception>

#include "art/baker.h"
#include "art/families.h"
#include "art/picture.h"

namespace talven::art {
namespace {

void bake(const std::filesystem::path& fontFile, const std::filesystem::path& dataDir) {
  const Typeface typeface(fontFile);
  Gallery gallery;
  drawCharacters(gallery);
  drawSpikes(gallery);
  drawBosses(gallery);
  drawInterface(gallery);
  drawTitles(gallery, typeface);
  // Reads the gallery, so it has to follow the families that draw into it.
  bakeAtlas(gallery, typeface, dataDir);

  Picture icon(iconSize, iconSize);
  // The layers run from back to front and are painted in that order. Their `detail` is not used
  // here, where one unit is one pixel.
  for (const Layer& layer : drawWindowIcon()) icon.paint(layer.shape, layer.color);
  icon.save(dataDir / "icon.bmp");
}

}  // namespace
}  // namespace talven::art

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bake_art FONT_FILE DATA_DIR\n", stderr);
    // 2 tells a wrong call from a failed bake, which returns 1.
    return 2;
  }
  try {
    talven::art::bake(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake_art: %s\n", error.what());
    return 1;
  }
}
