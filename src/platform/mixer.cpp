/*
 * Keeps the playing voices and turns them into interleaved float frames. The public calls that
 * touch voices take the mutex, which is not recursive, so the private helpers expect it to be held
 * already and must not call back into them. `mix` cuts its output into blocks, and `mixBlock` adds
 * up the voices before it limits the sum. A voice that is stopped while audible moves to
 * `stopping_`, and the next block takes it down to zero. `advance` runs the same position and fade
 * arithmetic without producing samples.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace talven {
namespace {

// About 6 ms: the time over which a sudden change of gain is spread.
constexpr std::size_t blockSamples = 256 * Mixer::channels;

// Peaks above the knee are bent toward the ceiling; the gain then recovers in about 0.1 s.
constexpr float limiterKnee = 0.7F;
constexpr float limiterCeiling = 0.95F;
// The share of the missing gain that returns with each frame. After 0.1 s about 37% of a reduction
// is left.
constexpr float limiterRecovery = 1 / (0.1F * Mixer::sampleRate);

// The pointer leads into the vector, so it holds only under the lock and until a voice is added or
// erased.
auto* findVoice(auto& voices, Voice voice) {
  const auto found = std::ranges::find_if(voices, [&](auto& it) { return it.voice == voice; });
  return found == voices.end() ? nullptr : &*found;
}

// Negative and NaN times fail the comparison and give 0. The cap keeps an infinite or huge time
// within the range of `llround`.
std::int64_t framesIn(double seconds) {
  constexpr double longest = 1e9;
  return seconds > 0 ? std::llround(std::min(seconds, longest) * Mixer::sampleRate) : 0;
}

double secondsIn(std::int64_t frames) { return static_cast<double>(frames) / Mixer::sampleRate; }

}  // namespace

void Mixer::Playing::advance(int count) {
  frame += count;
  if (loop && ended()) frame %= frames;
  // This branch also serves a voice with no fade, whose `fadeFrames` is 0. Otherwise the gain
  // covers the share of the remaining way that `count` has of the remaining frames: from 1 to 0
  // with 1000 left, 250 frames give 0.75, and the next 250 take a third of that and give 0.5.
  if (count >= fadeFrames) {
    gain = targetGain;
    fadeFrames = 0;
  } else {
    gain += (targetGain - gain) * count / static_cast<double>(fadeFrames);
    fadeFrames -= count;
  }
}

Mixer::Mixer(const std::filesystem::path& dataDir) : bank_(dataDir / "sounds") {}

Voice Mixer::play(Sound sound, Options options) {
  if (onPlay) onPlay(sound);
  const std::scoped_lock lock(mutex_);
  if (voices_.size() >= maxVoices) freeOneVoice();
  const Voice voice{++voicesStarted_};
  const double gain = std::max(0.0, options.gain);
  // `wouldDouble` is evaluated before the new voice joins the list, so the voice cannot match
  // itself.
  voices_.push_back({.voice = voice,
                     .sound = sound,
                     .priority = options.priority,
                     .loop = options.loop,
                     .doubled = wouldDouble(sound, options),
                     .frames = bank_.frames(sound),
                     .gain = gain,
                     .targetGain = gain});
  if (bank_.isMusic(sound)) currentMusic_ = voice;
  return voice;
}

// Copies of an effect that start at the same instant add up to one blare: two characters digging,
// or a wall of spikes.
bool Mixer::wouldDouble(Sound sound, Options options) const {
  if (options.loop || bank_.isMusic(sound)) return false;
  return std::ranges::any_of(voices_, [&](const Playing& it) {
    // A frame of 0 means that no time has passed for that voice yet. Only an equal or louder twin
    // hides the newcomer: 0.5 after 1 is left out, but 1 after 0.5 is mixed along with it.
    return it.sound == sound && it.frame == 0 && it.gain >= options.gain;
  });
}

// The game fades old tracks out and never stops them, so silent voices pile up and go first. The
// current track stays even when it is muted: scenes are timed by its position.
void Mixer::freeOneVoice() {
  const Voice victim = std::ranges::min_element(voices_, {}, [&](const Playing& it) {
                         // False sorts before true, so a silent voice of priority 9 goes before an
                         // audible one of priority 0. Among equals the first found wins, which is
                         // the oldest.
                         return std::tuple(it.voice == currentMusic_, !it.silent(), it.priority);
                       })->voice;
  stopIf([&](const Playing& it) { return it.voice == victim; });
}

template <class Test>
void Mixer::stopIf(Test test) {
  for (Playing& playing : voices_) {
    // A voice that was not mixed yet, or whose last block ended at zero, has nothing to fade and
    // is simply erased below.
    if (!test(playing) || playing.heardGain.value_or(0) <= 0) continue;
    playing.targetGain = 0;
    playing.fadeFrames = 0;
    // The erase below runs `test` again on this moved-from entry, so a test must not depend on
    // `stream`, which the move empties.
    stopping_.push_back(std::move(playing));
  }
  std::erase_if(voices_, test);
}

void Mixer::stop(Voice voice) {
  const std::scoped_lock lock(mutex_);
  stopIf([&](const Playing& it) { return it.voice == voice; });
}

void Mixer::stop(Sound sound) {
  const std::scoped_lock lock(mutex_);
  stopIf([&](const Playing& it) { return it.sound == sound; });
}

void Mixer::stopAll() {
  const std::scoped_lock lock(mutex_);
  stopIf([](const Playing&) { return true; });
}

bool Mixer::isPlaying(Voice voice) const {
  const std::scoped_lock lock(mutex_);
  return findVoice(voices_, voice) != nullptr;
}

bool Mixer::isPlaying(Sound sound) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::find(voices_, sound, &Playing::sound) != voices_.end();
}

void Mixer::setGain(Voice voice, double gain, double milliseconds) {
  const std::scoped_lock lock(mutex_);
  Playing* playing = findVoice(voices_, voice);
  if (!playing) return;
  playing->targetGain = std::max(0.0, gain);
  playing->fadeFrames = framesIn(milliseconds / 1000);
  // Without this, `gain` would report the old value until the next block. The sound itself still
  // glides, because mixing starts from `heardGain`.
  if (playing->fadeFrames == 0) playing->gain = playing->targetGain;
}

double Mixer::gain(Voice voice) const {
  const std::scoped_lock lock(mutex_);
  const Playing* playing = findVoice(voices_, voice);
  return playing ? playing->gain : 0;
}

double Mixer::position(Voice voice) const {
  const std::scoped_lock lock(mutex_);
  const Playing* playing = findVoice(voices_, voice);
  return playing ? secondsIn(playing->frame) : 0;
}

void Mixer::setPosition(Voice voice, double seconds) {
  const std::scoped_lock lock(mutex_);
  Playing* playing = findVoice(voices_, voice);
  if (!playing) return;
  const std::int64_t frame = framesIn(seconds);
  // A loop wraps around, while any other voice set past its end is erased at the end of this call.
  playing->frame = playing->loop ? frame % playing->frames : frame;
  // The next block rises from zero at the new place, rather than entering the middle of a wave at
  // full gain.
  playing->heardGain = 0;
  std::erase_if(voices_, std::mem_fn(&Playing::ended));
}

double Mixer::length(Sound sound) const { return secondsIn(bank_.frames(sound)); }

void Mixer::advance(int frames) {
  const std::scoped_lock lock(mutex_);
  for (Playing& playing : voices_) playing.advance(frames);
  std::erase_if(voices_, std::mem_fn(&Playing::ended));
  stopping_.clear();
}

void Mixer::mix(std::span<float> out) {
  std::ranges::fill(out, 0.0F);
  const std::scoped_lock lock(mutex_);
  // Blocks of equal size, so that none is too short to glide in.
  const std::size_t frames = out.size() / channels;
  // Rounded up, so 1000 frames make 4 blocks of 250, not 3 of 256 and a rest. No block exceeds 256
  // frames, the size of the buffer in `mixVoice`.
  const std::size_t blocks = (frames * channels + blockSamples - 1) / blockSamples;
  for (std::size_t i = 0; i < blocks; ++i) {
    const std::size_t first = frames * i / blocks;
    const std::size_t last = frames * (i + 1) / blocks;
    mixBlock(out.subspan(first * channels, (last - first) * channels));
  }
}

void Mixer::mixBlock(std::span<float> out) {
  for (Playing& playing : voices_) mixVoice(playing, out);
  for (Playing& playing : stopping_) mixVoice(playing, out);
  // Erased only after mixing, so that the last piece of an ending voice is heard.
  std::erase_if(voices_, std::mem_fn(&Playing::ended));
  stopping_.clear();
  limit(out);
}

void Mixer::mixVoice(Playing& playing, std::span<float> out) {
  const int count = static_cast<int>(out.size()) / channels;
  std::int64_t frame = playing.frame;
  // A voice that is heard for the first time has no earlier gain to glide from, so it starts at
  // its own and keeps its attack.
  const float from = playing.heardGain.value_or(static_cast<float>(playing.gain));
  playing.advance(count);
  const auto to = static_cast<float>(playing.gain);
  playing.heardGain = to;
  // The voice has already been advanced here, so an unheard one keeps its time and ends when it
  // should. Its stream is opened again if it becomes audible.
  if (playing.doubled || (from <= 0 && to <= 0)) {
    playing.stream.reset();
    return;
  }

  if (!playing.stream) playing.stream = bank_.open(playing.sound);
  std::array<float, blockSamples> samples{};
  // A loop may need several pieces: at frame 900 of 1000, a block of 250 takes 100 frames and then
  // 150 from the start. Any other voice reads one piece, and the zeros in `samples` fill the rest.
  for (std::int64_t done = 0; done < count; frame = 0) {
    const std::int64_t piece = std::min(count - done, playing.frames - frame);
    playing.stream->read(frame, std::span(samples).subspan(done * channels, piece * channels));
    done += piece;
    if (!playing.loop) break;
  }

  const float slope = (to - from) / static_cast<float>(count);
  for (int i = 0; i < count * channels; ++i)
    out[i] += samples[i] * (from + slope * static_cast<float>(i / channels));
}

void Mixer::limit(std::span<float> out) {
  constexpr float room = limiterCeiling - limiterKnee;
  for (std::size_t i = 0; i < out.size(); i += channels) {
    const float peak = std::max(std::abs(out[i]), std::abs(out[i + 1]));
    // Recovery comes before the check for a peak, so the gain falls within the frame that needs it
    // and rises slowly. A peak of 1.2 is bent to about 0.94, a gain of 0.78. Both channels share
    // the gain, which keeps their balance.
    limiterGain_ += (1 - limiterGain_) * limiterRecovery;
    if (peak > limiterKnee) {
      const float bent = limiterKnee + room * std::tanh((peak - limiterKnee) / room);
      limiterGain_ = std::min(limiterGain_, bent / peak);
    }
    out[i] *= limiterGain_;
    out[i + 1] *= limiterGain_;
  }
}

}  // namespace talven
