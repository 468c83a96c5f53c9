#pragma once

#include "art/gallery.h"
#include "art/typeface.h"

// Each of these draws one family of sprites into the gallery.
namespace talven::art {

void drawCharacters(Gallery& gallery);
void drawSpikes(Gallery& gallery);
void drawBosses(Gallery& gallery);
void drawInterface(Gallery& gallery);
void drawTitles(Gallery& gallery, const Typeface& typeface);

// In a square from (0, 0) to (iconSize, iconSize).
inline constexpr int iconSize = 128;
Frame drawWindowIcon();

}  // namespace talven::art
