// bake_art FONT_FILE DATA_DIR: draws all the art and writes it as the game reads it.

#include <cstdio>
#include <exception>

#include "art/baker.h"

int main(int argc, char** argv) {
  using namespace talven;
  using namespace talven::art;
  if (argc != 3) {
    std::fputs("usage: bake_art FONT_FILE DATA_DIR\n", stderr);
    return 2;
  }
  try {
    const Typeface typeface(argv[1]);
    Gallery gallery;
    for (std::size_t s = 0; s < spriteCount; ++s) {
      const std::string_view name = spriteNames[s];
      const auto has = [&](const char* part) { return name.find(part) != name.npos; };
      Shape shape = disc({}, 18).outlined(6);
      if (has("Player")) shape = disc({0, -46}, 11) | taper({0, -30}, 5, {0, -8}, 8);
      if (has("Spike") || has("Bat")) shape = taper({0, -8}, 8, {0, -23}, 1);
      if (has("Boss")) shape = disc({12, -4}, 4).paired() | disc({0, 12}, 8);
      if (has("sprBtn") || has("Round")) shape = disc({0, -8}, 63);
      if (has("Bg") || has("BG")) shape = shape.grown(1.5);
      if (has("Player") && !has("Bg")) shape -= disc({2.5, -44}, 2.5);
      if (name == "sprBoss1Bg") shape = disc({}, 35) - shape;
      gallery.add(static_cast<Sprite>(s), shape);
    }
    bakeAtlas(gallery, typeface, argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake_art: %s\n", error.what());
    return 1;
  }
}
