#pragma once

#include <string_view>

#include "foundation/button.h"

namespace talven {

// How large a button is drawn: a smaller touch square shrinks it alike.
double buttonScale(const Button& button);
// The middle of its cap, at that size.
Vec2 capCentre(const Button& button);

// A menu button in the colours of the scheme. A label takes the place of the icon.
void vorlDrawButton(const Game& game, Canvas& canvas, const Button& button,
                    std::string_view label = {});

}  // namespace talven
