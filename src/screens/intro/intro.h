#pragma once

#include <string_view>

#include "foundation/room.h"
#include "screens/intro/intro_title.h"
#include "screens/intro/typewriter.h"

namespace talven {

// The timeline of both intros: a prompt is typed and waits for a tap, a figure passes with a moment
// of slow motion, and a new player goes on to the tutorial, a returning one home. Each mode
// supplies the figure and the scenery.
class Intro : public Room {
 public:
  void step(Game& game) final;
  void draw(const Game& game, Canvas& canvas) const final;

 protected:
  struct Script {
    bool begun = false;  // the player has been here before
    int introDelay = 5;  // steps
    std::string_view prompt;
    Font promptFont{};
    Typewriter::Shatter shatter;
    IntroTitle::Layout title;
    RoomId playRoom{};
    RoomId homeRoom{};
  };

  Intro(Game& game, const Script& script);

  // Ticks since the tap that ended the wait.
  double sinceTap() const { return timerAll_ - fallTime_; }
  bool isSlowMotion() const { return slowMotion_; }
  void startSlowMotion(Game& game);
  void endSlowMotion(Game& game);
  void exitIntro(Game& game) const;

  void drawTitle(const Game& game, Canvas& canvas, Color color) const;
  void drawPrompt(const Game& game, Canvas& canvas, double y, Color color) const;

 private:
  virtual void onTap(Game& game) = 0;
  // Runs only after the tap.
  virtual void moveFigure(Game& game) = 0;
  virtual void moveScenery(Game& game) = 0;
  virtual void drawScene(const Game& game, Canvas& canvas) const = 0;

  void easeGameSpeed(Game& game) const;
  void runClock(Game& game);

  Script script_;
  Typewriter typewriter_;
  IntroTitle title_;
  int introDelay_;
  double fallTime_;  // where the clock waits for the tap
  double timerAll_ = 0;
  bool slowMotion_ = false;
};

}  // namespace talven
