#pragma once

#include "foundation/room.h"
#include "play/title_card.h"
#include "screens/cutscene/door.h"
#include "screens/cutscene/player_cutscene.h"
#include "screens/cutscene/rain.h"
#include "screens/cutscene/set.h"

namespace talven {

// The walk from one core to the next. The player leads the character through a door to the next
// core's title card or, after the colour core, into the phantom that opens the reverse level.
class objCutscene final : public Room {
 public:
  explicit objCutscene(Game& game);

  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

  const Rain& rain() const { return rain_; }

 private:
  enum class Act { walking, showingTitle, enteringFinal };

  void stepScene(Game& game);
  void stepRain(Game& game);
  void stepDoor(Game& game);
  void placeCamera(Game& game) const;
  bool isAtDoor(const Game& game) const;
  void enterDoor(Game& game);
  void flipColors(Game& game);
  void stepCharacter(Game& game);
  void meetPhantom(Game& game);

  void stepTitle(Game& game);
  bool isCardUp() const;
  void zoomIntoFinal(Game& game);

  CutsceneSet set_;
  Door door_;
  Rain rain_;
  objPlayerCutscene charObj_;
  TitleRings rings_;

  Act act_ = Act::walking;
  double startDelay_ = 120;  // ticks until the song starts and the character walks in
  double titleTimer_ = 0;    // ticks since the card came up; negative before
  double zoomSpeed_ = 0.99;
};

}  // namespace talven
