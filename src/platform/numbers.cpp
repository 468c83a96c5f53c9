#include "platform/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace talven {

std::string realToText(double value) {
  // Without an exponent the longest real, the smallest above zero, has 324 decimals.
  std::array<char, 330> text;
  return {
      text.data(),
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

std::optional<double> textToReal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace talven
