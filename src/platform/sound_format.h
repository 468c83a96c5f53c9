#pragma once

namespace talven {

// What the bakers write and the sound bank reads: interleaved stereo at one rate.
inline constexpr int soundRate = 44100;
inline constexpr int soundChannels = 2;

inline constexpr const char* effectExtension = ".pcm";  // raw 16-bit samples
inline constexpr const char* musicExtension = ".ogg";
// Each line holds a file's name, its frames and its bytes, in the order of `Sound`.
inline constexpr const char* soundIndexName = "index.txt";

}  // namespace talven
