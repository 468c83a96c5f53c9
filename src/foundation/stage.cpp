#include "foundation/stage.h"

#include "foundation/audio.h"
#include "foundation/game.h"

namespace talven {
namespace {

// One of the nine places around `origin`, and not the one that the view holds. A shake too small to
// reach another place leaves the view where it is.
Vec2 nextShakePlace(Vec2 current, Vec2 origin, double size, Random& random) {
  std::array<Vec2, 9> places;
  int count = 0;
  for (const double kx : {-1, 0, 1}) {
    for (const double ky : {-1, 0, 1}) {
      const Vec2 place = origin + Vec2{kx, ky} * size;
      if (place != current) places[count++] = place;
    }
  }
  return count == 0 ? current : places[random.whole(count - 1)];
}

}  // namespace

void gotoRoom(Game& game, RoomId room) {
  game.stage.nextRoom = room;
  followHostVolumes(game);
  resetView(game);
}

void resetView(Game& game) { game.stage.view = {.size = game.screen.size()}; }

void centerView(View& view, Vec2 centre) { view.pos = centre - view.size / 2; }

void frameView(Game& game, Vec2 centre, double width) {
  game.stage.view.size = {width, width * game.screen.HRATIO()};
  centerView(game.stage.view, centre);
}

void setScreenShake(Game& game, double ticks, double size) {
  game.stage.shake = {.screenShaking = true, .screenShakeTimer = ticks, .screenShakeSize = size};
}

void shakeScreen(Game& game, Vec2 origin) {
  ScreenShake& shake = game.stage.shake;
  Vec2& pos = game.stage.view.pos;
  if (!shake.screenShaking) {
    pos = origin;
    return;
  }
  pos = nextShakePlace(pos, origin, shake.screenShakeSize, game.effects);
  shake.screenShakeTimer -= game.gameSpeed;
  if (shake.screenShakeTimer < 0) shake.screenShaking = false;
}

}  // namespace talven
