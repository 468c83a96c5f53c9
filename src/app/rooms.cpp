#include "app/rooms.h"

#include "foundation/game.h"
#include "foundation/startup.h"
#include "vorlane/vorl_start.h"

namespace talven {

Cloned<Room> createRoom(Game& game, RoomId room) {
  switch (room) {
    case rmEnter: objEnter(game); break;
    case rmStart: objStart(game); break;

    case rmVorlStart: objVorlStart(game); break;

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
