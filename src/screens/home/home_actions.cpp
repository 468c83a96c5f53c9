// What the home character's moves mean to the home.

#include <algorithm>
#include <iterator>

#include "foundation/audio.h"
#include "screens/home/home.h"
#include "screens/home/level_core.h"

namespace talven {

// Asked anew at each use, since meetPlanets() and choose() can change what the character stands on
// within one frame.
Ground Home::ground() const {
  return player_.planet ? planets_[*player_.planet]->ground() : Ground{centre_, r_, r_ == targetR_};
}

void Home::stepCharacter(Game& game) {
  const bool flips = player_.animate(0, game.gameSpeed, ground().r) == DigMoment::flip;
  if (flips) turnOver(game);
  // With petals_ or zoomSpeed_ set the character neither walks nor acts, but animate() has already
  // run, so a dig in progress plays on.
  if (petals_ || zoomSpeed_) return player_.freeze(ground());

  player_.walk(game);
  if (player_.isAirborne(ground().r)) {
    // A positive jumpSpeed leads toward the centre, so taking jumpDec off it brings the character
    // back out to the rim.
    player_.jumpSpeed -= player_.gait.jumpDec * game.gameSpeed;
    if (player_.isInside()) meetPlanets(game);
    player_.fall(game, ground());
  }
  // Where digsOnPlanets holds, act() merely starts the dig on a planet, and the choice waits for
  // its middle.
  if (flips && !player_.isOnDisc()) choose(game);
  // An exact match works because landing copies the ground's radius into r.
  if (player_.counters.numRight > 0 && player_.r == ground().r) act(game);
  player_.soundFootsteps(game, ground());
  player_.placeAround(ground().centre);
}

// The middle of a dig. One that only makes a choice ends on the side where it began.
void Home::turnOver(Game& game) {
  if (style_.digsOnPlanets && !player_.isOnDisc()) return;
  // act() and enterMenu() settle activeMenu when the dig starts, so by its middle this tells on
  // which side to come out.
  player_.chars[0].charFlipped = sectors_.activeMenu.has_value();
  setScreenShake(game, 2, 3);
}

// A jump between two planets meets only one: the first of the options, else the last.
void Home::meetPlanets(Game& game) {
  if (!sectors_.activeMenu) return;
  MenuPlanet* met = nullptr;
  for (Cloned<MenuPlanet>& planet : planets_) {
    if (!planet->isOpen(game) || !planet->isInReach(player_)) continue;
    met = &*planet;
    if (sectors_.isOpen(Menu::options)) break;
  }
  if (!met) return;
  playSound(game, sndLand);
  setScreenShake(game, 2, 5);
  met->meet(game, player_);
}

void Home::act(Game& game) {
  if (!player_.isOnDisc()) return style_.digsOnPlanets ? player_.startDig() : choose(game);
  if (player_.playerAnyDigging()) return;
  if (!player_.isInside()) {
    if (sectors_.targetMenu) enterMenu(game, *sectors_.targetMenu);
  } else if (sectors_.activeMenu == sectors_.targetMenu) {
    playSound(game, sndDigOut);
    player_.digDisc();
    sectors_.activeMenu.reset();
  } else {
    player_.jump(game, ground());
  }
}

void Home::enterMenu(Game& game, int index) {
  const Sector& sector = sectors_.all[index];
  player_.digDisc();
  if (hasDigSound(sector)) playSound(game, sndDigIn);
  // The level cores go at once. The planets of other menus shrink away.
  std::erase_if(planets_, [](const Cloned<MenuPlanet>& planet) {
    return planet.as<objLevelSelect>() != nullptr;
  });
  std::ranges::move(planets_, std::back_inserter(leaving_));
  // Moving leaves emptied elements behind, which must go before new planets take their indices.
  planets_.clear();

  if (sector.menu == Menu::options) {
    addPlanets<objOptionSelect>(game, NUMOPTIONS, sector, style_.options);
  } else if (sector.menu == Menu::otherMode) {
    stopAllAudio(game);
    leaveFor(style_.otherMode);
  } else if (sector.menu != Menu::credits && !openSector(game, sector, index)) {
    // activeMenu stays as it was, so with no menu open the dig just begun ends outside again.
    return;
  }
  sectors_.activeMenu = index;
  if (petals_) playSound(game, sndCrash);
}

void Home::choose(Game& game) {
  // Both callers have checked that the character is off the disc, so its planet holds a value.
  MenuPlanet& planet = *planets_[*player_.planet];
  switch (planet.choose(game)) {
    case Choice::stay: break;
    case Choice::back: player_.returnToDisc(r_); break;
    case Choice::enterLevel:
      // Settled first, so that the rim is already at bigSize when the character is put there.
      planet.settle(game);
      player_.r = MenuPlanet::bigSize;
      player_.startDig();
      zoomSpeed_ = 1;
      break;
  }
}

}  // namespace talven
