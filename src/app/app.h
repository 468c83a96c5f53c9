#pragma once

#include <cstdint>

#include "foundation/game.h"
#include "platform/program.h"

namespace talven {

// A room to begin in, for the tools that skip the way there.
struct StartingPoint {
  RoomId room = rmIntro;
  int core = 0;  // by its number in that room's mode
  int level = 0;
  bool begun = true;
};

// The whole game as a platform runs it. It can be copied.
class App : public Program {
 public:
  // Starts as at launch.
  App(Platform& platform, std::uint64_t seed);
  // Runs the start-up of the room's mode, and enters the room.
  App(Platform& platform, std::uint64_t seed, const StartingPoint& start);

  void step(const Input& input) override;
  void draw(Canvas& canvas) const override;
  void answer(std::string_view id) override;

  Game& game() { return game_; }
  const Game& game() const { return game_; }

 private:
  void changeRooms();

  Game game_;
};

}  // namespace talven
