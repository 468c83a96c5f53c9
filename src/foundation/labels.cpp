/*
 * Turns tick counts, level numbers and integers into display text, without any state. Times are
 * cut to whole hundredths once, and every field is then split off with integer arithmetic.
 */
#include "foundation/labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/cores.h"

namespace talven {
namespace {

std::string twoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

double toHundredths(double ticks) { return std::floor((ticks / 30) * 100); }

std::string formatTime(double ticks) {
  // The clamp comes before the cast, so negative times show as zero and huge ones still fit the
  // integer. 1875 ticks give 6250 hundredths, hence "01:02.50".
  const auto hundredths = static_cast<std::int64_t>(std::clamp(toHundredths(ticks), 0.0, 1e18));
  const std::int64_t seconds = hundredths / 100;
  const std::int64_t minutes = seconds / 60;
  const std::int64_t hours = minutes / 60;
  return (hours > 0 ? twoDigits(hours) + ":" : "") + twoDigits(minutes % 60) + ":" +
         twoDigits(seconds % 60) + "." + twoDigits(hundredths % 100);
}

std::string getLevelShort(int core, int level) {
  if (level < NUMLEVELS) return std::to_string(core + 1) + "." + std::to_string(level);
  return core <= storyNumber(LVLCOLOR) ? std::to_string(core + 1) + ".!" : "the end";
}

std::string toRomanNumeral(int n) {
  constexpr std::pair<int, std::string_view> symbols[] = {
      {1000, "M"}, {990, "XM"}, {900, "CM"}, {500, "D"}, {490, "XD"},
      {400, "CD"}, {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
      {10, "X"},   {9, "IX"},   {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string numeral;
  // Greedy from the largest value down, so the subtractive pairs must keep their places: 1990
  // becomes "MXM". Zero or less gives an empty string.
  for (const auto& [value, symbol] : symbols) {
    for (; n >= value; n -= value) numeral += symbol;
  }
  return numeral;
}

}  // namespace talven
