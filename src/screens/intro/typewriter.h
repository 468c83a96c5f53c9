#pragma once

#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;

// A short centred text whose letters fly into place one by one, and apart again on command.
class Typewriter {
 public:
  struct Shatter {
    double numFrames = 0;   // ticks
    bool spinning = false;  // the letters keep turning, where they would come upright
  };

  // Wraps the text to three quarters of the screen. "#" breaks the line.
  Typewriter(Game& game, std::string_view text);

  void animateTypewriter(const Game& game);
  void shatterTypewriter(const Game& game, Shatter shatter);
  void drawTypewriter(const Game& game, Canvas& canvas, Vec2 centre, Font font, Color color) const;

 private:
  // Its places count from the middle of the first and the last line's tops.
  struct Letter {
    char glyph = ' ';
    bool red = false;
    Vec2 start;
    Vec2 target;
    double frame = 0;  // ticks into its flight
    double degrees = 0;
    double spin = 0;
  };

  void addLine(Game& game, std::string_view line, double y);
  std::size_t numShown() const;

  std::vector<Letter> letters_;
  double currentChar_ = 1;
  double numFrames_ = 24;
  bool shattering_ = false;
  bool spinning_ = false;
};

}  // namespace talven
