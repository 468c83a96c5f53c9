/*
 * Defines the fonts' enumerators and names from a single list. `TALVEN_FONTS` applies a macro to
 * each entry, once for the enum and once for the name array, so both have the same order. A `Font`
 * value is therefore also an index into `fontNames`, on which `nameOf` relies.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talven {

// Every font: the one typeface at a size and in a line box, which assets/art chooses.
#define TALVEN_FONTS(X) \
  X(fntCredits)         \
  X(fntCreditsTitle)    \
  X(fntDeathBest)       \
  X(fntDeathScore)      \
  X(fntIntroBy)         \
  X(fntIntroTitle)      \
  X(fntLevelTitle)      \
  X(fntMenu)            \
  X(fntMenuSmall)       \
  X(fntMenuTitle)       \
  X(fntScore)           \
  X(fntVorlIntro)       \
  X(fntVorlIntroBy)     \
  X(fntVorlIntroTitle)  \
  X(fntVorlMenu)        \
  X(fntVorlMenuCredits) \
  X(fntVorlMenuSmall)   \
  X(fntVorlMenuTitle)   \
  X(fntVorlScore)

#define TALVEN_ENUMERATOR(name) name,
enum class Font : std::uint8_t { TALVEN_FONTS(TALVEN_ENUMERATOR) };
#undef TALVEN_ENUMERATOR
using enum Font;

#define TALVEN_NAME(name) std::string_view{#name},
// The array's length follows from the list, so a new entry also raises `fontCount`.
inline constexpr std::array fontNames{TALVEN_FONTS(TALVEN_NAME)};
#undef TALVEN_NAME

inline constexpr std::size_t fontCount = fontNames.size();
constexpr std::string_view nameOf(Font font) { return fontNames[static_cast<std::size_t>(font)]; }

}  // namespace talven
