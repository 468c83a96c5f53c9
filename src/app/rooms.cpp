/*
 * Turns a room id into the controller that App::changeRooms keeps and steps. Start rooms act on
 * the game while they are constructed and leave no controller, so the caller has to look for the
 * next room again after each call.
 */
#include "app/rooms.h"

#include "bosses/fights.h"
#include "foundation/game.h"
#include "foundation/startup.h"
#include "levels/catalogue.h"
#include "play/level_controller.h"
#include "screens/cutscene/cutscene.h"
#include "screens/ending/credits.h"
#include "screens/ending/final_scene.h"
#include "screens/home/story_home.h"
#include "screens/home/vorl_home.h"
#include "screens/intro/story_intro.h"
#include "screens/intro/vorl_intro.h"
#include "screens/won/win_level.h"
#include "vorlane/vorl_game.h"
#include "vorlane/vorl_start.h"

namespace talven {
namespace {

// The swap must come before the level is built, since buildLevel and makeFight both read the core
// and level: colour level NUMLEVELS thus gets the layout and fight of LVLREVERSE level 1.
objGame createLevel(Game& game) {
  // The colour core's last level is played as the reverse core's only one.
  if (checkLvlColor(game.core) && game.level == NUMLEVELS) {
    game.core = LVLREVERSE;
    game.level = 1;
  }
  return objGame(game, buildLevel(game.coreNumber(), game.level, game.random),
                 makeFight(game.core, game.level));
}

}  // namespace

Cloned<Room> createRoom(Game& game, RoomId room) {
  switch (room) {
    // The three start controllers are temporaries, gone at the semicolon; their break leads to the
    // empty return below.
    case rmEnter: objEnter(game); break;
    case rmStart: objStart(game); break;
    case rmVorlStart: objVorlStart(game); break;
    case rmIntro: return objIntro(game);
    case rmHome: return objHome(game);
    case rmGame: return createLevel(game);
    case rmFinalScene: return objFinalScene(game);
    case rmCutscene: return objCutscene(game);
    case rmEnd: return objEnd(game);
    case rmWinLevel: return objWinLevel(game);
    case rmVorlIntro: return objVorlIntro(game);
    case rmVorlGame: return objVorlGame(game);
    case rmVorlHome: return objVorlHome(game);
  }
  return {};
}

}  // namespace talven
