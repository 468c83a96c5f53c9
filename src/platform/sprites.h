/*
 * Turns one list of sprite names into an enum, a table of the names as text and a lookup from one
 * to the other. The list is a macro that takes another macro and applies it to each name, so the
 * enumerators and the strings come from the same source in the same order. That shared order is
 * the rule the lookup rests on: a sprite's value is also its index in the table. A sprite is added
 * or removed in the list alone.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talven {

// Every sprite that assets/art draws. A name ending in Bg or BG is the fill behind its twin.
#define TALVEN_SPRITES(X)       \
  X(sprArrow)                   \
  X(sprBat)                     \
  X(sprBatBg)                   \
  X(sprBatChaser)               \
  X(sprBatChaserBg)             \
  X(sprBoss1)                   \
  X(sprBoss1Bg)                 \
  X(sprBoss2)                   \
  X(sprBoss3_1)                 \
  X(sprBoss3_2)                 \
  X(sprBossPartner)             \
  X(sprBtnBG)                   \
  X(sprBtnColor1)               \
  X(sprBtnColor2)               \
  X(sprBtnFG)                   \
  X(sprConvert)                 \
  X(sprIconBtn)                 \
  X(sprIconCredits)             \
  X(sprIconHome)                \
  X(sprIconInactive)            \
  X(sprIconLevels)              \
  X(sprIconMainGame)            \
  X(sprIconNext)                \
  X(sprIconOptions)             \
  X(sprIconPlay)                \
  X(sprIconRestart)             \
  X(sprIconVorlane)             \
  X(sprLock)                    \
  X(sprNext)                    \
  X(sprOptionMusic)             \
  X(sprOptionSound)             \
  X(sprPlayerF)                 \
  X(sprPlayerF2)                \
  X(sprPlayerF2Bg)              \
  X(sprPlayerF2Chase)           \
  X(sprPlayerF2ChaseBg)         \
  X(sprPlayerF2Cutscene)        \
  X(sprPlayerF2CutsceneBg)      \
  X(sprPlayerFBg)               \
  X(sprPlayerFChase)            \
  X(sprPlayerFChaseBg)          \
  X(sprPlayerFCutscene)         \
  X(sprPlayerFCutsceneBg)       \
  X(sprPlayerFFall)             \
  X(sprPlayerFFallBg)           \
  X(sprPlayerM)                 \
  X(sprPlayerM2)                \
  X(sprPlayerM2Bg)              \
  X(sprPlayerM2Chase)           \
  X(sprPlayerM2ChaseBg)         \
  X(sprPlayerM2Cutscene)        \
  X(sprPlayerM2CutsceneBg)      \
  X(sprPlayerMBg)               \
  X(sprPlayerMChase)            \
  X(sprPlayerMChaseBg)          \
  X(sprPlayerMCutscene)         \
  X(sprPlayerMCutsceneBg)       \
  X(sprPlayerMFall)             \
  X(sprPlayerMFallBg)           \
  X(sprSkull)                   \
  X(sprSkullBg)                 \
  X(sprSpikeChaser)             \
  X(sprSpikeChaserBg)           \
  X(sprSpikeDouble)             \
  X(sprSpikeDoubleBg)           \
  X(sprSpikeDoubleChaser)       \
  X(sprSpikeDoubleChaserBg)     \
  X(sprSpikeJumping)            \
  X(sprSpikeJumpingBg)          \
  X(sprSpikePlain)              \
  X(sprSpikePlainBg)            \
  X(sprSpikeTall)               \
  X(sprSpikeTallBg)             \
  X(sprTitle)                   \
  X(sprTitleBG)                 \
  X(sprVorlBat)                 \
  X(sprVorlBatBg)               \
  X(sprVorlBatChaser)           \
  X(sprVorlBatChaserBg)         \
  X(sprVorlBtnRoundBG)          \
  X(sprVorlBtnRoundFG)          \
  X(sprVorlPlayerF)             \
  X(sprVorlPlayerFBg)           \
  X(sprVorlPlayerM)             \
  X(sprVorlPlayerMBg)           \
  X(sprVorlSpikeChaser)         \
  X(sprVorlSpikeChaserBg)       \
  X(sprVorlSpikeDouble)         \
  X(sprVorlSpikeDoubleBg)       \
  X(sprVorlSpikeDoubleChaser)   \
  X(sprVorlSpikeDoubleChaserBg) \
  X(sprVorlSpikePlain)          \
  X(sprVorlSpikePlainBg)        \
  X(sprWorldTitle)              \
  X(sprWorldTitleBG)

// Each use ends in a comma, which joins the names without the list having to know its last entry;
// an enum and a braced initializer both accept the one left at the end.
#define TALVEN_ENUMERATOR(name) name,
// Values count up from 0 in list order: sprArrow is 0, sprBat 1, sprBatBg 2. Inserting a name
// shifts the value of every later one. One byte holds values up to 255, and a longer list would
// not compile.
enum class Sprite : std::uint8_t { TALVEN_SPRITES(TALVEN_ENUMERATOR) };
#undef TALVEN_ENUMERATOR
using enum Sprite;

// The # turns the name itself into a string literal, so sprBat yields "sprBat". Naming
// std::string_view makes it the element type; bare literals would make the array deduce const
// char* instead.
#define TALVEN_NAME(name) std::string_view{#name},
// The array's size is deduced from the list, so there is no count to keep up to date.
inline constexpr std::array spriteNames{TALVEN_SPRITES(TALVEN_NAME)};
#undef TALVEN_NAME

inline constexpr std::size_t spriteCount = spriteNames.size();
constexpr std::string_view nameOf(Sprite sprite) {
  // The index is not checked, so `sprite` must be one of the enumerators and not a cast from an
  // arbitrary number.
  return spriteNames[static_cast<std::size_t>(sprite)];
}

}  // namespace talven
