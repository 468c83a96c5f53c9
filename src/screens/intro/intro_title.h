#pragma once

#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/vec2.h"

namespace talven {

class Canvas;
struct Game;

// The game's name and its by-line, whose letters rise into place and later leave by the top.
class IntroTitle {
 public:
  struct Layout {
    std::string_view title;
    Font titleFont{};
    Font byFont{};
    double titleStartY = 0;
  };

  IntroTitle(Game& game, const Layout& layout);

  void step(const Game& game, bool leaving);
  void draw(const Game& game, Canvas& canvas, Color color) const;

 private:
  struct Letter {
    char glyph = ' ';
    Vec2 pos;
  };
  struct Line {
    // Centred, with each letter from `leastDrop` to 150 pixels below its place.
    Line(Game& game, std::string_view text, Font font, double restY, int leastDrop);

    Font font;
    double restY;
    std::vector<Letter> letters;
  };

  Line title_;
  Line by_;
};

}  // namespace talven
