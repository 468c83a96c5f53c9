/*
 * Finds the sector at the character's angle, sounds its highlight, and eases every sector toward
 * the margin and width that its state calls for.
 */
#include "screens/home/menu_sectors.h"

#include <utility>

#include "foundation/audio.h"
#include "foundation/game.h"
#include "screens/home/home_character.h"

namespace talven {

void MenuSectors::step(Game& game, const HomeCharacter& player) {
  // The old target is kept so that the sound comes on arrival only. Between two sectors targetMenu
  // stays empty.
  const std::optional<int> prevMenu = std::exchange(targetMenu, std::nullopt);
  for (int i = 0; i < std::ssize(all); ++i) {
    Sector& sector = all[i];
    const bool open = activeMenu == i;
    if (isWithin(player.theta, sector.theta, sector.size / 2)) targetMenu = i;
    const bool trodden = targetMenu == i && player.isOnDisc();
    if (trodden && prevMenu != i && (open || !player.isInside())) playSound(game, sndHighlight);

    sector.folding = activeMenu && !open;
    // 20 at rest, 10 under the character, 0 when folding.
    const double margin = sector.folding ? 0 : Sector::defMenuMargin / (trodden ? 2 : 1);
    sector.margin = game.animateTo(sector.margin, margin, 4, 1);
    sector.size = game.animateTo(sector.size, sector.defSize * (open ? openShare : 1), 4, 0.01);
  }
}

}  // namespace talven
