#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talven {

// RFC 4648, padded, on one line.
std::string base64Encode(std::string_view bytes);

// Skips blanks and line breaks. No value when the rest is not whole, padded base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace talven
