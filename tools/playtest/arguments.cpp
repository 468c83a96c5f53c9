/*
 * Cuts one script line into words and hands them out one at a time as checked values. Each typed
 * reader takes the next word through word(), which advances next_, then converts it and throws
 * std::invalid_argument when the text does not fit. So a caller has to ask for arguments in the
 * order in which the script writes them, and calls expectEnd() once it wants no more.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "platform/numbers.h"

namespace talven {
namespace {

// In the order of Key.
constexpr auto keyNames = std::to_array<std::string_view>({
    // clang-format off
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "left", "right", "up", "down", "space", "enter", "escape", "backspace",
    "pad-face1", "pad-face4", "pad-start", "pad-select", "pad-left", "pad-right", "pad-up",
    "pad-down", "pad-l1", "pad-r1", "pad-l2", "pad-r2",
    // clang-format on
});
static_assert(keyNames.size() == keyCount);

[[noreturn]] void reject(std::string_view what, const std::string& needed,
                         const std::string& word) {
  throw std::invalid_argument(std::string{what} + " must be " + needed + ", not '" + word + "'");
}

std::string range(double least, double most) {
  return " from " + realToText(least) + " to " + realToText(most);
}

template <class Whole>
std::optional<Whole> textToWhole(const std::string& text) {
  Whole value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no leading plus, and the test of stop refuses leftovers:
  // "12x" stops at the x and gives nothing. A number too large for the type sets error, and an
  // unsigned type refuses "-1".
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end ? std::optional{value} : std::nullopt;
}

template <class Enum, std::size_t count>
Enum lookUp(std::string_view what, const std::array<std::string_view, count>& names,
            const std::string& word) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end())
    throw std::invalid_argument("unknown " + std::string{what} + " '" + word + "'");
  // The position in names is the value of the enum, so names must follow the enum's order from 0:
  // "c" is found at 2 and becomes the Key whose value is 2.
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

Arguments::Arguments(const std::string& line) {
  // Without a '#', find returns npos and substr keeps the whole line. A blank line, or one that is
  // all comment, leaves no words.
  std::istringstream words{line.substr(0, line.find('#'))};
  for (std::string word; words >> word;) words_.push_back(word);
}

void Arguments::expectEnd() const {
  if (!atEnd()) throw std::invalid_argument("unexpected '" + words_[next_] + "'");
}

std::string Arguments::word(std::string_view what) {
  if (atEnd()) throw std::invalid_argument(std::string{what} + " is missing");
  return words_[next_++];
}

double Arguments::real(std::string_view what, double least, double most) {
  const std::string text = word(what);
  const auto value = textToReal(text);
  if (!value || *value < least || *value > most)
    reject(what, "a number" + range(least, most), text);
  return *value;
}

int Arguments::whole(std::string_view what, int least, int most) {
  const std::string text = word(what);
  const auto value = textToWhole<int>(text);
  // clamp returns a value within the range unchanged, so any difference means out of range. least
  // must not exceed most.
  if (!value || std::clamp(*value, least, most) != *value)
    reject(what, "a whole number" + range(least, most), text);
  return *value;
}

std::uint64_t Arguments::seed() {
  const std::string text = word("the seed");
  const auto value = textToWhole<std::uint64_t>(text);
  if (!value) reject("the seed", "a whole number of 0 or more", text);
  return *value;
}

Key Arguments::key() { return lookUp<Key>("key", keyNames, word("the key")); }

RoomId Arguments::room() { return lookUp<RoomId>("room", roomNames, word("the room")); }

}  // namespace talven
