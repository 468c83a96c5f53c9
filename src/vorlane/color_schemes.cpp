/*
 * Holds the table of colour schemes and applies them to the game's palette, either at once or as a
 * slow blend. A scheme is known by its index in the table, and that number links the palette, the
 * unlock threshold and the scheme recorded in the progress. vorlSetColorScheme records a scheme
 * and switches to it outright. ColorCycle instead moves the live palette from one entry to the
 * next and picks a new target whenever it arrives, without changing the recorded scheme.
 */
#include "vorlane/color_schemes.h"

#include "foundation/game.h"

namespace talven {
namespace {

// The timer grows by the game speed, so a blend takes 60 steps at speed 1 and 120 at speed 0.5.
constexpr double shiftLength = 60;  // ticks

// Two tones and two shades.
constexpr Palette shaded(Color color1, Color color2, Color shade1, Color shade2, Color red) {
  // The last field is true when both tones are the same colour, whether the entry comes through
  // line or gives one tone twice here. The single red fills both red fields.
  return {color1, color2, shade1, shade2, red, red, color1 == color2};
}

// Two tones, each the other's shade.
constexpr Palette classic(Color color1, Color color2, Color red, Color red2) {
  // The shades are the tones in reverse order: white with {44, 43, 43} gets {44, 43, 43} as shade1
  // and white as shade2. The last field is fixed at false, since the two tones are meant to
  // differ.
  return {color1, color2, color2, color1, red, red2, false};
}
constexpr Palette classic(Color color1, Color color2, Color red) {
  // Without a second red, both red fields take the same one.
  return classic(color1, color2, red, red);
}

// Outlines on one tone.
constexpr Palette line(Color tone, Color shade, Color red) {
  // Equal tones make shaded set the last field to true.
  return shaded(tone, tone, shade, shade, red);
}

// The position in this list is the scheme's number, counted from 0 with twelve to a planet, so the
// first entry of planet 2 is number 12. Moving an entry would give its number, and with it its
// threshold in colorThreshold, to another palette. Too many entries for colorSchemeCount fail to
// compile, but too few are filled up with default palettes without an error.
constexpr std::array<Palette, colorSchemeCount> colorSchemes{
    // Colour planet 1.
    classic({255, 255, 255}, {44, 43, 43}, {250, 83, 83}),
    line({44, 43, 43}, {255, 30, 190}, {250, 255, 20}),
    classic({255, 255, 255}, {30, 110, 240}, {255, 172, 0}, {44, 43, 43}),
    classic({255, 255, 255}, {250, 45, 95}, {0, 172, 255}, {44, 43, 43}),
    line({255, 255, 255}, {30, 110, 240}, {255, 172, 0}),
    shaded({250, 83, 83}, {91, 255, 150}, {63, 67, 178}, {178, 128, 48}, {255, 255, 255}),
    shaded({255, 255, 255}, {255, 255, 255}, {0, 102, 255}, {255, 222, 0}, {255, 63, 20}),
    shaded({0, 153, 204}, {204, 255, 204}, {102, 204, 255}, {0, 51, 153}, {240, 30, 20}),
    classic({68, 50, 102}, {241, 240, 255}, {140, 72, 159}),
    shaded({102, 0, 204}, {255, 204, 0}, {0, 0, 0}, {0, 0, 0}, {204, 0, 0}),
    classic({2, 132, 130}, {122, 186, 122}, {183, 110, 184}),
    classic({192, 0, 0}, {134, 250, 10}, {41, 52, 254}),
    // Colour planet 2.
    shaded({102, 102, 51}, {204, 204, 153}, {153, 0, 51}, {153, 0, 51}, {255, 255, 255}),
    line({69, 58, 60}, {90, 163, 158}, {250, 53, 54}),
    classic({0, 94, 154}, {149, 49, 13}, {250, 178, 0}),
    classic({175, 172, 112}, {226, 206, 177}, {127, 108, 138}),
    classic({59, 65, 60}, {218, 240, 238}, {148, 208, 190}),
    line({218, 255, 125}, {126, 63, 143}, {178, 239, 155}),
    shaded({167, 235, 174}, {162, 203, 182}, {178, 181, 156}, {192, 168, 138}, {232, 220, 85}),
    classic({154, 155, 165}, {133, 217, 218}, {114, 113, 31}),
    line({115, 108, 237}, {159, 159, 237}, {254, 249, 255}),
    classic({251, 97, 7}, {243, 222, 44}, {124, 181, 24}),
    classic({180, 101, 111}, {191, 242, 167}, {78, 148, 122}, {98, 168, 142}),
    shaded({60, 0, 0}, {119, 73, 54}, {214, 159, 126}, {5, 6, 9}, {245, 208, 197}),
    // Colour planet 3.
    classic({85, 86, 140}, {169, 213, 157}, {248, 97, 176}),
    shaded({213, 87, 59}, {136, 80, 83}, {119, 129, 167}, {148, 201, 169}, {198, 236, 174}),
    shaded({202, 231, 185}, {126, 127, 154}, {151, 167, 179}, {243, 222, 138}, {235, 148, 134}),
    line({55, 52, 52}, {255, 255, 255}, {240, 73, 71}),
    classic({31, 111, 122}, {188, 197, 41}, {101, 37, 133}),
    classic({255, 226, 120}, {253, 119, 122}, {87, 146, 175}),
    shaded({124, 108, 194}, {124, 108, 194}, {88, 175, 175}, {194, 240, 120}, {255, 185, 127}),
    classic({184, 0, 43}, {43, 13, 148}, {200, 143, 0}),
    shaded({255, 255, 255}, {255, 255, 255}, {83, 14, 132}, {105, 179, 9}, {226, 189, 10}),
    classic({255, 217, 66}, {56, 53, 71}, {172, 72, 41}),
    shaded({22, 23, 24}, {22, 23, 24}, {112, 243, 255}, {225, 110, 204}, {214, 10, 134}),
    line({107, 76, 188}, {128, 228, 75}, {239, 79, 113}),
    // Colour planet 4.
    shaded({255, 147, 74}, {255, 147, 74}, {83, 69, 181}, {48, 166, 146}, {187, 240, 69}),
    shaded({200, 49, 144}, {253, 62, 67}, {255, 232, 62}, {255, 232, 62}, {55, 114, 62}),
    classic({88, 215, 27}, {232, 29, 69}, {73, 38, 171}),
    shaded({47, 47, 48}, {47, 47, 48}, {64, 138, 92}, {248, 56, 97}, {255, 255, 255}),
    classic({15, 58, 156}, {233, 63, 0}, {233, 211, 0}),
    classic({250, 92, 119}, {250, 157, 119}, {94, 197, 101}),
    shaded({60, 60, 60}, {73, 73, 73}, {179, 179, 179}, {5, 5, 5}, {208, 208, 208}),
    shaded({10, 10, 10}, {10, 10, 10}, {0, 249, 75}, {55, 28, 248}, {255, 35, 0}),
    shaded({51, 218, 226}, {51, 218, 226}, {218, 53, 230}, {255, 148, 56}, {255, 242, 56}),
    classic({50, 162, 131}, {152, 224, 69}, {64, 91, 166}),
    shaded({29, 0, 17}, {97, 100, 88}, {201, 116, 185}, {201, 116, 185}, {161, 218, 42}),
    shaded({114, 165, 219}, {42, 59, 88}, {174, 182, 205}, {174, 182, 205}, {255, 168, 12}),
    // Colour planet 5.
    shaded({20, 20, 20}, {13, 13, 13}, {255, 228, 6}, {255, 208, 6}, {75, 36, 252}),
    shaded({226, 122, 179}, {255, 156, 138}, {167, 117, 205}, {167, 117, 205}, {205, 244, 132}),
    shaded({255, 210, 188}, {151, 205, 167}, {141, 191, 175}, {255, 197, 188}, {20, 12, 8}),
    classic({19, 20, 18}, {215, 255, 98}, {140, 124, 135}),
    shaded({255, 13, 0}, {255, 13, 0}, {255, 211, 32}, {255, 211, 32}, {62, 175, 229}),
    classic({127, 220, 220}, {13, 1, 40}, {255, 177, 112}),
    shaded({60, 50, 30}, {73, 20, 0}, {179, 0, 40}, {225, 0, 50}, {208, 60, 0}),
    shaded({10, 40, 60}, {0, 20, 73}, {30, 0, 179}, {0, 240, 5}, {50, 0, 208}),
    classic({40, 40, 40}, {219, 211, 215}, {165, 69, 9}),
    classic({246, 90, 61}, {26, 42, 46}, {172, 230, 57}),
    shaded({255, 255, 255}, {205, 205, 205}, {155, 155, 155}, {105, 105, 105}, {55, 55, 55}),
    shaded({255, 255, 255}, {255, 255, 255}, {200, 0, 0}, {0, 0, 200}, {0, 200, 200}),
    // Colour planet 6.
    shaded({27, 27, 58}, {105, 54, 104}, {167, 68, 130}, {248, 74, 167}, {98, 255, 53}),
    shaded({16, 57, 0}, {6, 186, 99}, {15, 255, 149}, {140, 252, 222}, {139, 146, 163}),
    classic({142, 209, 149}, {249, 214, 228}, {243, 91, 149}),
    shaded({255, 214, 0}, {183, 186, 3}, {234, 127, 7}, {0, 138, 208}, {126, 20, 150}),
    shaded({187, 216, 179}, {243, 182, 31}, {162, 159, 21}, {162, 159, 21}, {25, 17, 2}),
    shaded({71, 19, 35}, {91, 46, 71}, {115, 147, 126}, {115, 147, 126}, {206, 185, 146}),
    shaded({13, 128, 142}, {134, 86, 103}, {167, 154, 226}, {167, 154, 226}, {0, 50, 73}),
    classic({57, 70, 72}, {105, 153, 93}, {248, 233, 233}),
    line({252, 171, 100}, {252, 210, 159}, {127, 216, 190}),
    shaded({255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}),
    shaded({255, 0, 0}, {0, 255, 90}, {210, 255, 0}, {0, 120, 255}, {180, 0, 255}),
    classic({0, 0, 0}, {255, 255, 255}, {255, 0, 0}),
};

bool isScheme(int scheme) { return scheme >= 0 && scheme < colorSchemeCount; }

}  // namespace

// Throws std::out_of_range for a number outside the table. The reference stays valid for the whole
// run, as the table is a constant.
const Palette& colorScheme(int scheme) { return colorSchemes.at(scheme); }

bool vorlIsColorUnlocked(const VorlProgress& progress, int scheme) {
  // The range test has to come first, because it guards the index into colorThreshold; it also
  // means that unlockAll does not unlock a number that has no scheme. Reaching the threshold
  // exactly is enough.
  return isScheme(scheme) && (progress.unlockAll || progress.circles >= colorThreshold[scheme]);
}

void vorlSetColorScheme(Game& game, int scheme) {
  // A number outside the table is ignored, and the current scheme, palette and background stay as
  // they are.
  if (!isScheme(scheme)) return;
  game.vorlProgress.currentColorScheme = scheme;
  game.palette = colorSchemes[scheme];
  // The stage holds its own background colour, so it has to be set along with the palette.
  game.stage.background = game.palette.color1;
}

// The schemes are drawn from `effects`, so that how many are unlocked cannot change a run's rows.
ColorCycle::ColorCycle(Game& game)
    : colorSchemeFrom_(game.vorlProgress.currentColorScheme),
      colorSchemeTo_(game.effects.whole(game.vorlProgress.colorLvl)) {}

void ColorCycle::vorlShiftColors(Game& game) {
  // While this is off, neither the timer nor the palette is touched here.
  if (!shiftingColors) return;
  shiftTimer_ += game.gameSpeed;
  const Palette& from = colorScheme(colorSchemeFrom_);
  const Palette& to = colorScheme(colorSchemeTo_);
  for (const auto role : {&Palette::color1, &Palette::color2, &Palette::shade1, &Palette::shade2,
                          &Palette::colorRed, &Palette::colorRed2}) {
    // Blends from the two table entries, not from the live palette, so no error builds up from
    // step to step. At a timer of 30 each colour is halfway.
    game.palette.*role = blend(from.*role, to.*role, shiftTimer_ / shiftLength);
  }
  if (shiftTimer_ < shiftLength) return;

  // Starts again from 0 and drops any overshoot: a timer that ended at 60.5 does not carry the 0.5
  // over.
  shiftTimer_ = 0;
  // The scheme just reached becomes the start of the next blend, so the colours go on without a
  // jump.
  colorSchemeFrom_ = colorSchemeTo_;
  const int colorLvl = game.vorlProgress.colorLvl;
  // Draws again until the target differs from the start, since a blend between equal schemes would
  // hold the colours still for its full length. At a colorLvl of 0 nothing is drawn and the target
  // stays as it was.
  while (colorLvl > 0 && colorSchemeTo_ == colorSchemeFrom_) {
    colorSchemeTo_ = game.effects.whole(colorLvl);
  }
}

}  // namespace talven
