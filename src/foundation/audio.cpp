/*
 * Plays effects and music through the mixer, with the host's volume multiplied into each gain.
 * game.audio remembers one song: its voice, its track and whether it was faded out. playMusic()
 * compares the track to avoid a restart, and the volume refresh reads the fade so as not to wake a
 * silent song. The soundOn setting gates most effects and follows the host's volume only when
 * followHostVolumes() or refreshSoundVolume() is called.
 */
#include "foundation/audio.h"

#include <array>

#include "foundation/frames.h"
#include "foundation/game.h"
#include "platform/mixer.h"

namespace talven {
namespace {

constexpr int effectPriority = 10;
constexpr int musicPriority = 1;
constexpr double songChangeMilliseconds = 300;

constexpr std::array SNDSTEP{sndStep0, sndStep1, sndStep2, sndStep3};
constexpr std::array SNDPAINT{sndPaint0, sndPaint1, sndPaint2};
constexpr std::array SNDINHALE{sndInhale0, sndInhale1, sndInhale2, sndInhale3};
constexpr std::array SNDEXHALE{sndExhale0, sndExhale1, sndExhale2, sndExhale3};
constexpr std::array SNDINHALEF{sndInhaleF0, sndInhaleF1, sndInhaleF2, sndInhaleF3};
constexpr std::array SNDEXHALEF{sndExhaleF0, sndExhaleF1, sndExhaleF2, sndExhaleF3};

// Indexed by coreNumber(), so the order of the entries must match the cores' numbers.
constexpr ByCore<Sound> levelSongs{sndMusicClassic, sndMusicPartner, sndMusicDuets,
                                   sndMusicInvert,  sndMusicColor,   sndMusicReverse};
// The last core has no win song of its own and shares the classic one.
constexpr ByCore<Sound> winSongs{sndWinSongClassic, sndWinSongPartner, sndWinSongDuets,
                                 sndWinSongInvert,  sndWinSongColor,   sndWinSongClassic};

Mixer& mixer(const Game& game) { return game.platform->mixer; }
double fxVolume(const Game& game) { return game.host().pellix_get_fx_volume(); }
double musicVolume(const Game& game) { return game.host().pellix_get_music_volume(); }

// On the partner core the player is the partner.
int leadGender(const Game& game) {
  return checkLvlPartner(game.core) ? game.cast.GENDER2 : game.cast.GENDER;
}

Sound levelSong(const Game& game) {
  // Boss levels drop the core's song for a common boss track, except on the invert core, which has
  // its own.
  if (!isBossLevel(game.core, game.level)) return levelSongs[game.coreNumber()];
  return game.core == LVLINVERT ? sndMusicBoss3 : sndMusicBoss;
}

}  // namespace

Voice playSound(Game& game, Sound sound) {
  if (!game.settings.soundOn) return Voice::none;
  return mixer(game).play(sound, {.priority = effectPriority, .gain = fxVolume(game)});
}

Voice playSoundLoop(Game& game, Sound sound) {
  // A voice that starts silent still exists, so setSoundGain() can raise it later when the host's
  // volume comes back.
  return mixer(game).play(sound,
                          {.priority = effectPriority, .loop = true, .gain = fxVolume(game)});
}

void stopSound(Game& game, Sound sound) { mixer(game).stop(sound); }

bool isSoundPlaying(const Game& game, Sound sound) {
  // A loop that runs on at gain 0 counts as not playing while the effects are off.
  return game.settings.soundOn && mixer(game).isPlaying(sound);
}

void stopAllAudio(Game& game) {
  mixer(game).stopAll();
  // Without this, the next playMusic() for the same track would take it as still running and only
  // set its gain.
  game.audio.currentSong.reset();
}

void setSoundGain(Game& game, Voice voice, double share, double milliseconds) {
  // A share of 0.5 at a host volume of 0.8 gives a gain of 0.4.
  mixer(game).setGain(voice, share * fxVolume(game), milliseconds);
}

void playStepSound(Game& game) { playSound(game, game.effects.pick(SNDSTEP)); }

void playPaintSound(Game& game) { playSound(game, game.effects.pick(SNDPAINT)); }

void playJumpSound(Game& game) {
  playBreathingSound(game, Breath::exhale, leadGender(game));
  if (game.stage.room == rmGame && checkLvlDuets(game.core)) {
    playBreathingSound(game, Breath::inhale, game.cast.GENDER2);
  }
  playSound(game, sndStep0);
}

void playBreathingSound(Game& game, Breath breath, int gender) {
  // Both arrays must have the same length, since the choice between them needs a single type. A
  // gender other than 0 takes the second set.
  const auto& inhales = gender == 0 ? SNDINHALE : SNDINHALEF;
  const auto& exhales = gender == 0 ? SNDEXHALE : SNDEXHALEF;
  playSound(game, game.effects.pick(breath == Breath::inhale ? inhales : exhales));
}

void playBreathingSound(Game& game, double frame) {
  // The comparison is exact, so a frame between two whole numbers gives no breath.
  if (frame == FRAMEPLAYERINHALE) playBreathingSound(game, Breath::inhale, leadGender(game));
  if (frame == FRAMEPLAYEREXHALE) playBreathingSound(game, Breath::exhale, leadGender(game));
}

void playMusic(Game& game) {
  switch (game.stage.room) {
    case rmHome: return playMusic(game, sndMusicHome, true);
    case rmGame: return playMusic(game, levelSong(game), true);
    // These two rooms share a track, so going from one to the other lets the song play on.
    case rmWinLevel:
    case rmCutscene: return playMusic(game, winSongs[game.coreNumber()], false);
    case rmEnd: return playMusic(game, sndMusicEnd, false);
    default: return stopMusic(game);
  }
}

void playMusic(Game& game, Sound track, bool loop) {
  // Also undoes a fade, at once and without losing the position. A track that has played to its
  // end still counts as current and does not start over.
  if (game.audio.currentSong == track) return setMusicGain(game, 1);
  // Must come before the new voice is stored, because the fade acts on the voice in game.audio.
  stopMusic(game);
  game.audio.audio =
      mixer(game).play(track, {.priority = musicPriority, .loop = loop, .gain = musicVolume(game)});
  game.audio.currentSong = track;
  game.audio.fadedOut = false;
}

void stopMusic(Game& game) {
  setMusicGain(game, 0, songChangeMilliseconds);
  game.audio.currentSong.reset();
}

void setMusicGain(Game& game, double share, double milliseconds) {
  mixer(game).setGain(game.audio.audio, share * musicVolume(game), milliseconds);
  // Notes the share and not the resulting gain, so a song muted only by a host volume of 0 comes
  // back when that volume rises.
  game.audio.fadedOut = share <= 0;
}

bool isMusicPlaying(const Game& game) { return mixer(game).isPlaying(game.audio.audio); }

double musicPosition(const Game& game) { return mixer(game).position(game.audio.audio); }

void setMusicPosition(Game& game, double seconds) {
  mixer(game).setPosition(game.audio.audio, seconds);
}

void followHostVolumes(Game& game) {
  game.settings.musicOn = musicVolume(game) > 0;
  game.settings.soundOn = fxVolume(game) > 0;
}

void refreshMusicVolume(Game& game, double old) {
  // A song that was faded out on purpose stays silent when the volume changes.
  if (!game.audio.fadedOut) setMusicGain(game, 1);
  game.settings.musicOn = musicVolume(game) > 0;
  if (musicVolume(game) != old) playSound(game, sndHover);
}

void refreshSoundVolume(Game& game, double old) {
  // Updated before the tick: raising the volume from 0 is heard at once, and lowering it to 0
  // makes no sound.
  game.settings.soundOn = fxVolume(game) > 0;
  if (fxVolume(game) != old) playSound(game, sndHover);
}

}  // namespace talven
