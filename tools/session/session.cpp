/*
 * Drives the App on a headless platform, one step at a time. Input gathers in input_ until step()
 * turns it into the next step's input, and after each step of the game the same length of sound is
 * mixed or skipped. A restart replaces only the App; the platform and the seed carry over.
 */
#include "session/session.h"

#include <array>

namespace talven {

// launch() already uses seed_ and headless_, so both must be declared before app_.
Session::Session(const std::optional<StartingPoint>& start, std::uint64_t seed,
                 const HeadlessOptions& options)
    : seed_(seed), headless_(options), app_(launch(start)) {}

void Session::restart(const std::optional<StartingPoint>& start) {
  // Cleared before the launch, so that whatever the new program does while it is created is kept.
  // hasQuit must be reset too, or step() would do nothing.
  headless_.mixer.stopAll();
  headless_.window.hasQuit = false;
  headless_.sounds.clear();
  headless_.hostRequests.clear();
  app_ = launch(start);
}

void Session::press(Key key) {
  // Both happen between two steps, so this relies on input_ to remember a key that went down and
  // up again.
  hold(key);
  release(key);
}

void Session::touch(std::size_t pointer, Vec2 pixel) {
  // The pointer moves first, so that it goes down at its new place and not at its last one.
  input_.movePointer(pointer, pixel);
  input_.setPointer(pointer, true);
}

void Session::volume(double music, double fx) {
  headless_.host.setVolumes(music, fx);
  app_.answer(volumeAnswer);
}

void Session::step(int count) {
  for (int i = 0; i < count && !ended(); ++i) {
    app_.step(input_.nextStep());
    playOneStepOfSound();
  }
}

bool Session::until(const std::function<bool()>& condition, int most) {
  // The condition is tested before each step and once after the last: with most at 2 there are up
  // to three tests and two steps, and with most at 0 one test and no step.
  for (int i = 0; !condition(); ++i) {
    if (i >= most || ended()) return false;
    step();
  }
  return true;
}

bool Session::until(RoomId room, int most) {
  return until([&] { return roomId() == room; }, most);
}

std::optional<CharacterState> Session::character() const {
  return game().room ? game().room->character() : std::nullopt;
}

App Session::launch(const std::optional<StartingPoint>& start) {
  return start ? App{headless_.platform(), seed_, *start} : App{headless_.platform(), seed_};
}

void Session::playOneStepOfSound() {
  constexpr int frames = Mixer::sampleRate / stepsPerSecond;
  // A remainder would be lost at every step, and the sound would drift away from the game's time.
  static_assert(frames * stepsPerSecond == Mixer::sampleRate);
  if (!listener) {
    // Moves the sound on by the same time, so that sounds end when they should though nobody
    // listens.
    headless_.mixer.advance(frames);
    return;
  }
  std::array<float, frames * Mixer::channels> mix;
  headless_.mixer.mix(mix);
  listener(mix);
}

}  // namespace talven
