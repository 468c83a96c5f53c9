#pragma once

#include "platform/color.h"

namespace talven {

// The colours in use: by default the story's; the vorlane mode puts its schemes here.
struct Palette {
  Color color1{45, 44, 44};
  Color color2 = white;
  Color shade1{61, 167, 219};
  Color shade2{255, 153, 51};
  Color colorRed{250, 83, 83};
  Color colorRed2{250, 83, 83};  // vorlane: the hazard's colour against the other tone
  bool colorSchemeLine = false;  // vorlane: the two tones are one, so planets are drawn as lines

  Color getColor(bool flag) const { return flag ? color2 : color1; }
  Color getColorRed(bool flag) const { return flag ? colorRed2 : colorRed; }
  Color getOppColor(Color color) const { return color == color2 ? color1 : color2; }
  Color getShade(int n) const { return n % 2 == 0 ? shade1 : n > 0 ? shade2 : color1; }
};

inline constexpr Color colorYellow{77, 216, 107};

}  // namespace talven
