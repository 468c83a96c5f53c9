#pragma once

#include <cstdint>
#include <optional>

#include "foundation/room.h"
#include "platform/color.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/view.h"

namespace talven {

struct ScreenShake {
  bool screenShaking = false;
  double screenShakeTimer = 0;  // ticks
  double screenShakeSize = 0;   // pixels
};

// Which room is on, how it is seen, and the clock.
struct Stage {
  RoomId room = rmEnter;
  std::optional<RoomId> nextRoom;
  View view;
  Color background;
  ScreenShake shake;  // ends with its room
  std::int64_t steps = 0;

  // Milliseconds since launch, by the count of steps.
  double milliseconds() const { return static_cast<double>(steps) * 1000 / stepsPerSecond; }

  // A throw-away generator for trembling while drawing. Things that should not tremble alike pass
  // different salts.
  Random jitter(std::uint64_t salt = 0) const {
    return Random(Random(static_cast<std::uint64_t>(steps)).next() + salt);
  }
};

// The only way to change rooms. The change comes when the caller's event has ended.
void gotoRoom(Game& game, RoomId room);

void resetView(Game& game);
void centerView(View& view, Vec2 centre);
// Shows `width` units of the room around `centre`, in the screen's shape.
void frameView(Game& game, Vec2 centre, double width);

// Replaces any running shake.
void setScreenShake(Game& game, double ticks, double size);
// One step of the shake around `origin`. With no shake running, puts the view there.
void shakeScreen(Game& game, Vec2 origin = {});

}  // namespace talven
