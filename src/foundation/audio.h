#pragma once

#include "platform/sounds.h"
#include "platform/voice.h"

// Effects and music at the host's volumes.

namespace talven {

struct Game;

// Starts nothing while the effects are off.
Voice playSound(Game& game, Sound sound);
// Starts even then, at gain 0.
Voice playSoundLoop(Game& game, Sound sound);
void stopSound(Game& game, Sound sound);
bool isSoundPlaying(const Game& game, Sound sound);
// Effects and music alike.
void stopAllAudio(Game& game);
// Fades a loop to `share` of the host's effects volume.
void setSoundGain(Game& game, Voice voice, double share, double milliseconds = 0);

enum class Breath { inhale, exhale };

void playStepSound(Game& game);
void playPaintSound(Game& game);
void playJumpSound(Game& game);
void playBreathingSound(Game& game, Breath breath, int gender);
// The lead character's breath, if `frame` is one on which it breathes.
void playBreathingSound(Game& game, double frame);

// The track of the current room and core of the story.
void playMusic(Game& game);
// Fades over from the playing track, unless that is the same one.
void playMusic(Game& game, Sound track, bool loop);
// Fades the track out and forgets it.
void stopMusic(Game& game);
// Fades the track to `share` of the host's music volume.
void setMusicGain(Game& game, double share, double milliseconds = 0);
// False once the track has played to its end.
bool isMusicPlaying(const Game& game);
// In seconds.
double musicPosition(const Game& game);
void setMusicPosition(Game& game, double seconds);

// Derives `musicOn` and `soundOn` from the host's volumes.
void followHostVolumes(Game& game);
// Each takes up the host's volume, and ticks if it differs from `old`.
void refreshMusicVolume(Game& game, double old);
void refreshSoundVolume(Game& game, double old);

}  // namespace talven
