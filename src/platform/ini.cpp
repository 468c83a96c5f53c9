/*
 * Wraps SimpleIni so that callers deal in checked numbers. `real` does the lookup, the unquoting
 * and the range test; `whole` narrows its result to integers, and `flag` narrows that to 0 or 1. A
 * value that fails at one stage comes out as no value, which lets callers supply a default.
 */
#include "platform/ini.h"

// Compiled in here, without wide characters: the shared library would bring in all of ICU.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cmath>

#include "platform/numbers.h"

namespace talven {
namespace {

// Strips quotes and blanks in any mix from both ends, so `" 0.5 "` gives 0.5.
std::string_view unquoted(std::string_view value) {
  constexpr std::string_view wrapping = "\" \t";
  const std::size_t first = value.find_first_not_of(wrapping);
  if (first == std::string_view::npos) return {};
  return value.substr(first, value.find_last_not_of(wrapping) + 1 - first);
}

}  // namespace

struct Ini::Parser : CSimpleIniA {};

Ini::Ini(std::string_view text) : parser_(std::make_unique<Parser>()) {
  // Makes the output `name=value`, with no blanks around the sign.
  parser_->SetSpaces(false);
  // Skipped here, because the parser would also write the mark back.
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  parser_->LoadData(text.data(), text.size());
}

Ini::Ini(Ini&&) noexcept = default;
Ini& Ini::operator=(Ini&&) noexcept = default;
// Defaulted here because destroying the `unique_ptr` needs the complete `Parser`, which the header
// only declares.
Ini::~Ini() = default;

bool Ini::hasSection(const std::string& section) const {
  // The size is -1 for a missing section, hence the comparison with 0.
  return parser_->GetSectionSize(section.c_str()) > 0;
}

std::optional<double> Ini::real(const Key& key, double least, double most) const {
  const auto value =
      textToReal(unquoted(parser_->GetValue(key.section.c_str(), key.name.c_str(), "")));
  if (!value || *value < least || *value > most) return std::nullopt;
  return value;
}

std::optional<int> Ini::whole(const Key& key, int least, int most) const {
  const auto value = real(key, least, most);
  // 2.0 passes and 2.5 does not. The bounds already keep the value within `int`, so the cast below
  // cannot overflow.
  if (!value || *value != std::floor(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<bool> Ini::flag(const Key& key) const {
  const auto value = whole(key, 0, 1);
  if (!value) return std::nullopt;
  return *value == 1;
}

void Ini::set(const Key& key, double value) {
  parser_->SetValue(key.section.c_str(), key.name.c_str(), realToText(value).c_str());
}

std::string Ini::text() const {
  std::string text;
  parser_->Save(text);
  return text;
}

}  // namespace talven
