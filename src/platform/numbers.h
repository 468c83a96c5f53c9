#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talven {

// The shortest text that reads back as the same real, in any locale: "1", "0.25", "22000".
std::string realToText(double value);

// No value unless the whole text is a finite number.
std::optional<double> textToReal(std::string_view text);

}  // namespace talven
