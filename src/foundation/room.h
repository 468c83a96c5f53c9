#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace talven {

class Canvas;
struct Game;

enum class RoomId {
  rmEnter,
  rmStart,
  rmIntro,
  rmHome,
  rmGame,
  rmFinalScene,
  rmCutscene,
  rmEnd,
  rmWinLevel,
  rmVorlIntro,
  rmVorlGame,
  rmVorlHome,
  rmVorlStart,
};
using enum RoomId;

inline constexpr std::array<std::string_view, 13> roomNames{
    "rmEnter",      "rmStart",    "rmIntro",    "rmHome",     "rmGame",
    "rmFinalScene", "rmCutscene", "rmEnd",      "rmWinLevel", "rmVorlIntro",
    "rmVorlGame",   "rmVorlHome", "rmVorlStart"};

constexpr std::string_view nameOf(RoomId room) { return roomNames[static_cast<std::size_t>(room)]; }
constexpr bool isVorlaneRoom(RoomId room) { return room >= rmVorlIntro; }
constexpr bool isHomeRoom(RoomId room) { return room == rmHome || room == rmVorlHome; }
constexpr bool isPlayRoom(RoomId room) { return room == rmGame || room == rmVorlGame; }

// Where the player's character is, for the tools that watch the game.
struct CharacterState {
  int row = 0;  // of its planet
  double planetR = 0;
  double r = 0;
  double theta = 0;
  double moveSpeed = 0;
  double jumpSpeed = 0;
  std::array<bool, 2> charFlipped{};
};

// A room's controller. Its constructor, which takes the Game, is the room's Create event. It holds
// the room's instances by value and keeps no pointer to them or to the Game, so that it can be
// copied.
class Room {
 public:
  virtual ~Room() = default;

  // Steps the instances in creation order, and no more of them once `game.leavingRoom()`.
  virtual void step(Game& game) = 0;
  // Draws them back to front. A room is drawn once before its first step.
  virtual void draw(const Game& game, Canvas& canvas) const = 0;

  // The particles go in front of everything unless the room draws them itself.
  virtual bool drawsParticles() const { return false; }

  virtual std::optional<CharacterState> character() const { return std::nullopt; }
};

}  // namespace talven
