#pragma once

#include "foundation/room.h"
#include "platform/cloned.h"

namespace talven {

// Runs a room's Create event and returns its controller. A start room has none.
Cloned<Room> createRoom(Game& game, RoomId room);

}  // namespace talven
