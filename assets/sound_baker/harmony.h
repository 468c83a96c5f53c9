#pragma once

#include <array>
#include <string_view>

namespace talven {

// A chord symbol such as "F#m7" or "G/B", and the MIDI notes that an accompaniment takes from it.
class Chord {
 public:
  static constexpr int voices = 3;

  // Throws std::runtime_error on a symbol that it does not know.
  explicit Chord(std::string_view symbol);

  // The bass note, in the octave that starts at `floor`, and the next third and fifth above it.
  int bass(int floor) const;
  int third(int floor) const;
  int fifth(int floor) const;

  // The upper notes, counted from 0 at `floor` and on through the octaves. As the floor stays put,
  // common notes are held and the others move by the shortest way.
  int upper(int index, int floor) const;

 private:
  int bass_ = 0;
  int third_ = 0;
  int fifth_ = 0;
  std::array<int, voices> upper_{};
};

}  // namespace talven
