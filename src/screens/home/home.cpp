/*
 * Steps the disc, the character and the planets that both home screens share. Normally a step
 * handles the camera, the keys and the disc, then moves the character, and lastly lets the planets
 * react to it. Once leaveFor() has started the petals, the keys and the disc stand still while the
 * character and the planets go on, and the room changes when the petals are over. Setting
 * zoomSpeed_ instead dives into the game room.
 */
#include "screens/home/home.h"

#include <utility>

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/saves.h"
#include "platform/numbers.h"

namespace talven {
namespace {

constexpr double grownR = 384;  // around a menu planet that is being stood on
constexpr double titleSize = 0.4;

// The character's eye, from its feet and along a rim of a grown menu planet.
constexpr double eyeHeight = 44;
// This is an angle: at a radius of 384 it comes to about 6.5 pixels.
constexpr double eyeTheta = 0.017;
constexpr double zoomEndWidth = 0.5;

// The menu must be among the sectors, because the element found is read straight away.
double thetaOf(const std::vector<Sector>& sectors, Menu menu) {
  return std::ranges::find(sectors, menu, &Sector::menu)->theta;
}

}  // namespace

// credits_ reads sectors_.all because the parameter has been moved from by then. This relies on
// sectors_ being declared before credits_ in the class.
Home::Home(Game& game, const Style& style, std::vector<Sector> sectors, int startSector)
    : style_(style),
      centre_(game.screen.centre()),
      sectors_{.all = std::move(sectors), .openShare = style.openShare},
      credits_(game, style.title, thetaOf(sectors_.all, Menu::credits)) {
  game.host().pellix_set_icon_size(2);
  game.speedRun = {};
  game.audio.songPosition = 0;
  game.gameSpeed = getDefaultGameSpeed();
  game.gamePaused = false;
  game.stage.background = game.palette.color1;
  resetParticles(game);

  player_.gait = style.gait;
  player_.style = style.character;
  player_.theta = sectors_.all[startSector].theta;
  player_.placeAround(centre_);
}

void Home::step(Game& game) {
  stepScenery(game);
  if (petals_) {
    stepPetals(game);
  } else {
    zoomSpeed_ ? stepZoom(game) : shakeScreen(game);
    readSystemKeys(game);
    stepDisc(game);
  }
  // The petals, the zoom or a key may just have changed the room, and then nothing more of this
  // one should move.
  if (game.leavingRoom()) return;
  stepCharacter(game);
  stepPlanets(game);
}

void Home::leaveFor(std::optional<RoomId> room) {
  petals_.emplace();
  destination_ = room;
}

void Home::stepPetals(Game& game) {
  petals_->step(game);
  if (!petals_->isOver(game)) return;
  if (!destination_) return game.platform->window.quit();
  // The mode setting is saved only when the petals lead to the other mode, and before its room is
  // entered.
  if (*destination_ == style_.otherMode) {
    game.settings.vorlane = isVorlaneRoom(*destination_);
    savePref(game);
  }
  gotoRoom(game, *destination_);
}

void Home::stepZoom(Game& game) {
  View& view = game.stage.view;
  view.size = view.size * *zoomSpeed_;
  *zoomSpeed_ *= game.root(0.985);
  // The further the factor falls below 1, the faster the view turns: 0.9 gives 0.1 * 30 = 3 at a
  // gameSpeed of 1.
  view.angle += (1 - *zoomSpeed_) * 30 * game.gameSpeed;
  centerView(view, polar(ground().centre, player_.r - eyeHeight,
                         player_.theta - eyeTheta * player_.moveDir));
  if (view.size.x <= zoomEndWidth) gotoRoom(game, rmGame);
}

// Escape, and the developer keys R and N.
void Home::readSystemKeys(Game& game) {
  if (game.input.pressed(Key::r)) {
    const RoomId start = resetProgress(game);
    stopAllAudio(game);
    return gotoRoom(game, start);
  }
  if (game.input.pressed(Key::n)) {
    Window& window = game.platform->window;
    const Vec2 size = window.displaySize();
    window.showMessage(realToText(size.x) + " " + realToText(size.y));
  }
  if (checkEscPressed(game.input)) onEscape(game);
}

void Home::stepDisc(Game& game) {
  sectors_.step(game, player_);

  const double pulse = style_.titlePulse * std::sin(game.stage.milliseconds() / 400);
  innerSize_ = game.animateTo(innerSize_, sectors_.activeMenu ? 0 : titleSize + pulse, 6, 0.01);
  if (sectors_.isOpen(Menu::credits) && credits_.step(game, player_.theta)) onPageTurned(game);

  targetR_ = player_.isOnDisc() ? defaultR : grownR;
  r_ = game.animateTo(r_, targetR_, 8, 0.5);
  // A character that is not inside the disc is held to its rim. One that is inside is carried
  // along only while the radius is still changing and it is not jumping; once r_ equals targetR_
  // its own movement decides.
  const bool rides = !player_.isInside() || (r_ != targetR_ && !player_.isJumping);
  if (player_.isOnDisc() && rides) player_.r = r_;
}

void Home::stepPlanets(Game& game) {
  for (Cloned<MenuPlanet>& planet : planets_) {
    planet->step(game, player_, sectors_.activeMenu.has_value());
  }
  for (Cloned<MenuPlanet>& planet : leaving_) planet->stepAway(game);
  const auto isGone = [](const Cloned<MenuPlanet>& planet) { return planet->isGone(); };
  // Both lists are stepped before anything is erased, so a planet that vanishes in this step is
  // also removed in it.
  std::erase_if(planets_, isGone);
  std::erase_if(leaving_, isGone);
}

std::optional<CharacterState> Home::character() const {
  return player_.state(player_.isOnDisc() ? 0 : 1, ground().r);
}

}  // namespace talven
