#include "app/rooms.h"

#include "foundation/game.h"
#include "foundation/startup.h"
#include "screens/cutscene/cutscene.h"
#include "screens/ending/credits.h"
#include "screens/ending/final_scene.h"
#include "screens/won/win_level.h"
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

    case rmFinalScene: return objFinalScene(game);

    case rmCutscene: return objCutscene(game);

    case rmEnd: return objEnd(game);

    case rmWinLevel: return objWinLevel(game);

    case rmVorlIntro: break;

    case rmVorlGame: break;

    case rmVorlHome: break;
  }
  return {};
}

}  // namespace talven
