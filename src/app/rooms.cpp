#include "app/rooms.h"

#include "foundation/game.h"
#include "foundation/startup.h"

namespace talven {

Cloned<Room> createRoom(Game& game, RoomId room) {
  switch (room) {
    case rmEnter: objEnter(game); break;
    case rmStart: objStart(game); break;

    case rmVorlStart:
      startMode(game, true);
      gotoRoom(game, rmVorlIntro);
      break;

    case rmIntro: break;

    case rmHome: break;

    case rmGame: break;

    case rmFinalScene: break;

    case rmCutscene: break;

    case rmEnd: break;

    case rmWinLevel: break;

    case rmVorlIntro: break;

    case rmVorlGame: break;

    case rmVorlHome: break;
  }
  return {};
}

}  // namespace talven
