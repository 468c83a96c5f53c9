#pragma once

#include <cstdint>

#include "platform/sdl/gl_window.h"

namespace talven {

class Log;
class Mixer;

// Plays a mixer for as long as it lives. Without a sound device it keeps the mixer's time instead.
class AudioDevice {
 public:
  AudioDevice(Mixer& mixer, Log& log);
  ~AudioDevice();

  // To be called once for each step of the game.
  void step();

 private:
  Mixer& mixer_;
  Subsystem audio_;
  std::uint32_t device_ = 0;
};

}  // namespace talven
