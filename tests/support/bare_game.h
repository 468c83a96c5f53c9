#pragma once

#include "foundation/game.h"
#include "foundation/startup.h"
#include "platform/headless/headless.h"

namespace talven {

// A started game that stands in a room with no controller, for testing the shared rules.
struct BareGame {
  explicit BareGame(RoomId room = rmGame) {
    objEnter(game);
    objStart(game);
    game.stage.room = room;
    game.stage.nextRoom.reset();
  }

  // Lets the game see what was done to `devices`.
  void poll() {
    ++game.stage.steps;
    game.input = devices.nextStep();
  }

  void touch(std::size_t pointer, Vec2 at) {
    devices.movePointer(pointer, at);
    devices.setPointer(pointer, true);
  }

  Headless headless{{.dataDir = TALVEN_DATA_DIR}};
  Game game{headless.platform(), 1};
  InputTracker devices;
};

}  // namespace talven
