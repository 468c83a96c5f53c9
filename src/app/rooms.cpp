#include "app/rooms.h"

#include "foundation/game.h"
#include "foundation/startup.h"
#include "screens/cutscene/cutscene.h"
#include "screens/ending/credits.h"
#include "screens/ending/final_scene.h"
#include "screens/won/win_level.h"
#include "screens/home/story_home.h"
#include "screens/home/vorl_home.h"
#include "screens/intro/story_intro.h"
#include "screens/intro/vorl_intro.h"
#include "vorlane/vorl_start.h"

namespace talven {

Cloned<Room> createRoom(Game& game, RoomId room) {
  switch (room) {
    case rmEnter: objEnter(game); break;
    case rmStart: objStart(game); break;

    case rmVorlStart: objVorlStart(game); break;

    case rmIntro: return objIntro(game);

    case rmHome: return objHome(game);

    case rmGame: break;

    case rmFinalScene: return objFinalScene(game);

    case rmCutscene: return objCutscene(game);

    case rmEnd: return objEnd(game);

    case rmWinLevel: return objWinLevel(game);

    case rmVorlIntro: return objVorlIntro(game);

    case rmVorlGame: break;

    case rmVorlHome: return objVorlHome(game);
  }
  return {};
}

}  // namespace talven
