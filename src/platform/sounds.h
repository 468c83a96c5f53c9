/*
 * Gives every sound a number and a name from a single list, which is expanded once into the enum
 * and once into the array of names. The two therefore agree in order, and a Sound serves as an
 * index into the names and into the sound bank's entries. SoundBank also expects the index file's
 * lines in this order, so a sound added, moved or renamed here needs the same change there.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talven {

// Every effect (assets/effects) and every track (assets/music).
#define TALVEN_SOUNDS(X) \
  X(sndBoss2Attack)      \
  X(sndBoss2Prepare)     \
  X(sndBossCry)          \
  X(sndBossDeath)        \
  X(sndBossHit)          \
  X(sndBossHurt)         \
  X(sndBossIdle)         \
  X(sndBossSpike)        \
  X(sndBossWake)         \
  X(sndButton)           \
  X(sndChime)            \
  X(sndCount)            \
  X(sndCrash)            \
  X(sndDigBlocked)       \
  X(sndDigIn)            \
  X(sndDigOut)           \
  X(sndDoor)             \
  X(sndDoorRumble)       \
  X(sndEnterLevel1)      \
  X(sndEnterLevel2)      \
  X(sndExhale0)          \
  X(sndExhale1)          \
  X(sndExhale2)          \
  X(sndExhale3)          \
  X(sndExhaleF0)         \
  X(sndExhaleF1)         \
  X(sndExhaleF2)         \
  X(sndExhaleF3)         \
  X(sndFallF)            \
  X(sndFallM)            \
  X(sndFinal)            \
  X(sndFlip)             \
  X(sndHighlight)        \
  X(sndHover)            \
  X(sndInhale0)          \
  X(sndInhale1)          \
  X(sndInhale2)          \
  X(sndInhale3)          \
  X(sndInhaleF0)         \
  X(sndInhaleF1)         \
  X(sndInhaleF2)         \
  X(sndInhaleF3)         \
  X(sndIntroHit)         \
  X(sndLand)             \
  X(sndMusicBoss)        \
  X(sndMusicBoss3)       \
  X(sndMusicClassic)     \
  X(sndMusicColor)       \
  X(sndMusicDuets)       \
  X(sndMusicEnd)         \
  X(sndMusicHome)        \
  X(sndMusicInvert)      \
  X(sndMusicPartner)     \
  X(sndMusicReverse)     \
  X(sndPaint0)           \
  X(sndPaint1)           \
  X(sndPaint2)           \
  X(sndPause)            \
  X(sndRainbow)          \
  X(sndRumble)           \
  X(sndStep0)            \
  X(sndStep1)            \
  X(sndStep2)            \
  X(sndStep3)            \
  X(sndTitle)            \
  X(sndVorlMusic0)       \
  X(sndVorlMusic1)       \
  X(sndVorlMusic2)       \
  X(sndVorlMusic3)       \
  X(sndVorlMusic4)       \
  X(sndVorlMusicHome)    \
  X(sndVorlMusicUltra0)  \
  X(sndVorlMusicUltra1)  \
  X(sndVorlMusicUltra2)  \
  X(sndVorlMusicUltra3)  \
  X(sndVorlMusicUltra4)  \
  X(sndWinSongClassic)   \
  X(sndWinSongColor)     \
  X(sndWinSongDuets)     \
  X(sndWinSongInvert)    \
  X(sndWinSongPartner)   \
  X(sndWinZoom)          \
  X(sndWorldTitle)       \
  X(sndWorldTitleColor)

// The comma is part of the expansion, so the list itself needs no separators.
#define TALVEN_ENUMERATOR(name) name,
// The values run from 0 without gaps, which the lookups by cast depend on, and one byte holds at
// most 256 of them.
enum class Sound : std::uint8_t { TALVEN_SOUNDS(TALVEN_ENUMERATOR) };
#undef TALVEN_ENUMERATOR
using enum Sound;

// The # makes a string of the name as written, which must also be its file's name up to the first
// dot.
#define TALVEN_NAME(name) std::string_view{#name},
inline constexpr std::array soundNames{TALVEN_SOUNDS(TALVEN_NAME)};
#undef TALVEN_NAME

inline constexpr std::size_t soundCount = soundNames.size();
// A number cast to Sound must be below soundCount, or this reads past the names.
constexpr std::string_view nameOf(Sound sound) {
  return soundNames[static_cast<std::size_t>(sound)];
}

}  // namespace talven
