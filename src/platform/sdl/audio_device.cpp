#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "platform/mixer.h"
#include "platform/platform.h"

namespace talven {
namespace {

// Under a step long, so that a sound comes with the picture of its cause.
constexpr int bufferFrames = 512;

void fill(void* mixer, Uint8* bytes, int count) {
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer, Log& log) : mixer_(mixer), audio_(SDL_INIT_AUDIO) {
  const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::channels,
                             .samples = bufferFrames,
                             .callback = fill,
                             .userdata = &mixer};
  if (audio_.isRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) {
    log.error(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

// A device that is pulled out needs no care: SDL goes on calling `fill` in real time.
void AudioDevice::step() {
  if (device_ == 0) mixer_.advance(Mixer::sampleRate / stepsPerSecond);
}

}  // namespace talven
