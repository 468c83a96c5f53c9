/*
 * Parses a chord symbol into semitones above C and places those notes in the octaves that an
 * accompaniment asks for. The constructor takes the root, matches the suffix against a table and
 * then reads an optional bass note after a slash. The stored notes have no octave of their own and
 * may be negative or above 11; each accessor moves them to its floor when it is called.
 */
#include "sound_baker/harmony.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace talven {
namespace {

constexpr int octave = 12;

// In semitones above the root. The richer chords leave the root to the bass.
struct Quality {
  std::string_view suffix;
  int third;
  int fifth;
  std::array<int, Chord::voices> upper;
};

constexpr Quality qualities[] = {
    {"", 4, 7, {0, 4, 7}},      {"m", 3, 7, {0, 3, 7}},     {"dim", 3, 6, {0, 3, 6}},
    {"sus2", 2, 7, {0, 2, 7}},  {"sus4", 5, 7, {0, 5, 7}},  {"add9", 4, 7, {2, 4, 7}},
    {"6", 4, 7, {0, 4, 9}},     {"m6", 3, 7, {3, 7, 9}},    {"7", 4, 7, {4, 7, 10}},
    {"m7", 3, 7, {3, 7, 10}},   {"maj7", 4, 7, {4, 7, 11}}, {"7sus4", 5, 7, {0, 5, 10}},
    {"maj9", 4, 7, {2, 4, 11}},
};

// Takes a note name off the front of `text` and gives its semitones above C.
int takeNote(std::string_view& text) {
  // The place in this string is the pitch: G stands at 7. With the accidental, "Bb" gives 11 - 1 =
  // 10 and "Cb" gives -1.
  const std::size_t letter =
      text.empty() ? text.npos : std::string_view("C.D.EF.G.A.B").find(text[0]);
  if (letter == text.npos) throw std::runtime_error("a chord must start with a note");
  const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
  text.remove_prefix(accidental == 0 ? 1 : 2);
  return static_cast<int>(letter) + accidental;
}

// The lowest note of that pitch class at or above `floor`. The second modulo mends the negative
// remainder of C++: for floor 33 and note 7, -26 % 12 is -2, which becomes 10 and gives 43.
int firstFrom(int floor, int note) { return floor + ((note - floor) % octave + octave) % octave; }

}  // namespace

Chord::Chord(std::string_view symbol) {
  std::string_view text = symbol;
  const int root = takeNote(text);
  // All the text before the slash must equal a suffix, so "m" does not swallow the start of "m7".
  const auto* quality =
      std::ranges::find(qualities, text.substr(0, text.find('/')), &Quality::suffix);
  if (quality == std::end(qualities))
    throw std::runtime_error("unknown chord " + std::string(symbol));
  // Drops the suffix and the slash; `min` covers a symbol without a slash.
  text.remove_prefix(std::min(text.size(), quality->suffix.size() + 1));
  bass_ = text.empty() ? root : takeNote(text);
  third_ = root + quality->third;
  fifth_ = root + quality->fifth;
  for (int i = 0; i < voices; ++i) upper_[i] = root + quality->upper[i];
}

int Chord::bass(int floor) const { return firstFrom(floor, bass_); }
// Starting one above the bass keeps the two apart: in "C/E" the third is the E an octave higher.
int Chord::third(int floor) const { return firstFrom(bass(floor) + 1, third_); }
int Chord::fifth(int floor) const { return firstFrom(bass(floor) + 1, fifth_); }

int Chord::upper(int index, int floor) const {
  std::array notes = upper_;
  for (int& note : notes) note = firstFrom(floor, note);
  std::ranges::sort(notes);
  // For a C chord at floor 55 the sorted notes are 55, 60 and 64, so index 4 is 60 + 12 = 72.
  return notes[index % voices] + index / voices * octave;
}

}  // namespace talven
