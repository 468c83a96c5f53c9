#pragma once

#include <string_view>

#include "foundation/button.h"

namespace talven {

// A menu button in the colours of the scheme. A label takes the place of the icon.
void vorlDrawButton(const Game& game, Canvas& canvas, const Button& button,
                    std::string_view label = {});

}  // namespace talven
