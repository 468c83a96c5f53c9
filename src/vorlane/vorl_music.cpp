/*
 * Picks the track for the home screen or a run, and can swap a run's track for its faster version,
 * found by its place in the lists.
 */
#include "vorlane/vorl_music.h"

#include <optional>

#include "foundation/audio.h"
#include "foundation/game.h"
#include "vorlane/vorl_cores.h"

namespace talven {
namespace {

// Entry i here and in MUSICULTRA must be the same track, and both lists equally long.
constexpr std::array MUSIC{sndVorlMusic0, sndVorlMusic1, sndVorlMusic2, sndVorlMusic3,
                           sndVorlMusic4};
constexpr std::array MUSICULTRA{sndVorlMusicUltra0, sndVorlMusicUltra1, sndVorlMusicUltra2,
                                sndVorlMusicUltra3, sndVorlMusicUltra4};

}  // namespace

void vorlPlayMusic(Game& game) {
  if (game.stage.room == rmVorlHome) return playMusic(game, sndVorlMusicHome, true);
  playMusic(game, game.effects.pick(vorlCheckLvlPlus(game.core) ? MUSICULTRA : MUSIC), true);
}

void vorlPlayUltraMusic(Game& game) {
  const std::optional<Sound> song = game.audio.currentSong;
  // With no song, or one from neither list, nothing changes.
  for (std::size_t i = 0; i < MUSIC.size(); ++i) {
    // Asked for again, the faster version plays on and takes up the host's volume.
    if (song == MUSIC[i] || song == MUSICULTRA[i]) return playMusic(game, MUSICULTRA[i], true);
  }
}

}  // namespace talven
