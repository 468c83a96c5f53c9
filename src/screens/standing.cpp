/*
 * Advances a looping standing animation and plays its breathing sound.
 */
#include "screens/standing.h"

#include "foundation/audio.h"
#include "foundation/frames.h"
#include "foundation/game.h"

namespace talven {

double breathe(Game& game, double frame, double stride) {
  // Rounds down to quarter frames: 2.6 asks for 2.5.
  playBreathingSound(game, std::floor(frame * 4) / 4);
  return frame + stride < FRAMEPLAYERSTANDEND + 1 ? frame + stride : 0;
}

}  // namespace talven
