#include "app/app.h"

#include <utility>

#include "app/rooms.h"
#include "foundation/audio.h"
#include "platform/canvas.h"

namespace talven {

App::App(Platform& platform, std::uint64_t seed) : game_(platform, seed) {
  gotoRoom(game_, rmEnter);
  changeRooms();
}

App::App(Platform& platform, std::uint64_t seed, const StartingPoint& start)
    : game_(platform, seed) {
  const bool vorlane = isVorlaneRoom(start.room);
  createRoom(game_, rmEnter);
  createRoom(game_, vorlane ? rmVorlStart : rmStart);
  game_.selectCore(start.core);
  game_.level = start.level;
  if (start.begun) (vorlane ? game_.vorlProgress.begun : game_.progress.begun) = true;
  gotoRoom(game_, start.room);
  changeRooms();
}

void App::step(const Input& input) {
  ++game_.stage.steps;
  game_.input = input;
  const Vec2 display = game_.platform->window.displaySize();
  for (Pointer& pointer : game_.input.pointers) {
    pointer.pos = game_.stage.view.toRoom(pointer.pixel, display);
  }
  if (game_.room) game_.room->step(game_);
  game_.particles.playerSystem.step();
  changeRooms();
}

void App::draw(Canvas& canvas) const {
  canvas.begin(game_.stage.view, game_.stage.background);
  if (!game_.room) return;
  game_.room->draw(game_, canvas);
  if (!game_.room->drawsParticles()) game_.particles.playerSystem.draw(canvas);
}

void App::answer(std::string_view id) {
  if (id != volumeAnswer) return;
  game_.platform->log.debug("[Pellix] Volume callback");
  refreshMusicVolume(game_, 0);
  refreshSoundVolume(game_, 0);
}

// The start rooms leave as soon as they are created, so one change can lead to several.
void App::changeRooms() {
  Stage& stage = game_.stage;
  while (stage.nextRoom) {
    stage.room = *std::exchange(stage.nextRoom, std::nullopt);
    stage.shake = {};
    // The rest of the event that asked for the change may have moved the view again.
    resetView(game_);
    game_.room = createRoom(game_, stage.room);
  }
}

}  // namespace talven
