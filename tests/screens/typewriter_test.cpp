/*
 * Types texts letter by letter onto a TextCanvas and checks their pace, line breaks, red word and
 * removal. Most tests compare through typed, which rebuilds a finished text from the places and
 * colours of its letters.
 */
#include "screens/intro/typewriter.h"

#include <gtest/gtest.h>

#include "support/bare_game.h"
#include "support/text_canvas.h"

namespace talven {
namespace {

class TypewriterTest : public testing::Test, protected BareGame {
 protected:
  // Advances the typewriter it is given, so the steps of repeated calls add up.
  TextCanvas shownAfter(Typewriter& typewriter, int steps) {
    for (int i = 0; i < steps; ++i) typewriter.animateTypewriter(game);
    TextCanvas canvas;
    typewriter.drawTypewriter(game, canvas, game.screen.centre(), fntMenuSmall, white);
    return canvas;
  }

  // The finished text, with "#" between its lines and its red letters as "*".
  std::string typed(const std::string& text) {
    Typewriter typewriter(game, text);
    // Enough for about 500 letters at two steps each.
    const TextCanvas canvas = shownAfter(typewriter, 1000);
    std::string lines;
    const TextCanvas::Text* last = nullptr;
    for (const TextCanvas::Text& letter : canvas.texts) {
      // Line breaks are read from the letters' heights, so an empty line leaves no trace.
      if (last && letter.at.y > last->at.y + 16) lines += '#';
      lines += letter.style.paint.color == game.palette.colorRed ? "*" : letter.text;
      last = &letter;
    }
    return lines;
  }
};

TEST_F(TypewriterTest, TypesALetterEveryTwoStepsEvenInSlowMotion) {
  game.gameSpeed = 0.0075;
  Typewriter typewriter(game, "tap anywhere#to begin");
  EXPECT_EQ(shownAfter(typewriter, 0).joined(), "t");
  // The first letter stands at once and one follows every two steps, so the twelfth comes at step
  // 22 and the thirteenth at 24. The line break takes no time.
  EXPECT_EQ(shownAfter(typewriter, 23).joined(), "tap anywhere");
  EXPECT_EQ(shownAfter(typewriter, 1).joined(), "tap anywheret");
  EXPECT_EQ(shownAfter(typewriter, 13).joined(), "tap anywhereto begi");
  EXPECT_EQ(shownAfter(typewriter, 1).joined(), "tap anywhereto begin");
}

TEST_F(TypewriterTest, WrapsWholeWordsAndMarksTheRedOne) {
  std::string justTooWide = "m ";
  while (game.measure(fntMenu, justTooWide).x <= 0.75 * game.screen.rw) justTooWide += 'm';
  EXPECT_EQ(typed(justTooWide + " on"), justTooWide + "#on");
  // One more letter sends the whole second word to the next line.
  EXPECT_EQ(typed(justTooWide + "m on").substr(0, 3), "m#m");
  // Case and a comma after the word do not matter, but in the line with onion nothing is marked.
  EXPECT_EQ(typed("ONI, run#an oni#onion oni#macaroni"), "***, run#an ***#onion oni#macaroni");
}

TEST_F(TypewriterTest, CopesWithAnyText) {
  const std::string wide(150, 'm');
  // Breaks at either end and a leading space vanish, and a word wider than the line stays whole.
  const std::pair<std::string, std::string> cases[]{{"", ""},
                                                    {"#", ""},
                                                    {"a#b#", "a#b"},
                                                    {"##a", "a"},
                                                    {"\xff\n", "\xff\n"},
                                                    {wide, wide},
                                                    {" " + wide + " b", wide + "#b"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(typed(text), expected);
    Typewriter typewriter(game, text);
    typewriter.shatterTypewriter(game, {.numFrames = 8});
    EXPECT_EQ(shownAfter(typewriter, 16).joined(), "") << text;
  }
}

}  // namespace
}  // namespace talven
