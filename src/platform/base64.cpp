/*
 * Converts between bytes and base64 text by shifting bits through an accumulator: encoding takes
 * in 8 and gives out 6 at a time, decoding the reverse. Bits already used stay above bitCount and
 * are masked off.
 */
#include "platform/base64.h"

namespace talven {
namespace {

constexpr std::string_view digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view blanks = " \t\r\n";

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += digits[bits >> (bitCount - 6) & 63];
  }
  // Fills the last digit with zero bits: "M" is 77, which gives "T" with two bits left, then "Q",
  // and padding makes "TQ==".
  if (bitCount > 0) text += digits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string bytes;
  std::size_t bits = 0;
  int bitCount = 0;
  int padding = 0;
  for (const char c : text) {
    if (blanks.find(c) != std::string_view::npos) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const std::size_t digit = digits.find(c);
    // Only blanks and more "=" may follow the first "=".
    if (digit == std::string_view::npos || padding > 0) return std::nullopt;
    bits = bits << 6 | digit;
    for (bitCount += 6; bitCount >= 8; bitCount -= 8)
      bytes += static_cast<char>(bits >> (bitCount - 8) & 255);
  }
  // Each "=" stands for two bits left over.
  if (padding > 2 || bitCount != 2 * padding) return std::nullopt;
  return bytes;
}

}  // namespace talven
