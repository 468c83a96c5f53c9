#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sound_baker/harmony.h"

namespace talven {

// One piece of music, as read from assets/music. The README there describes the notation.
struct Score {
  struct Instrument {
    std::string name;
    int bank = 0;
    int program = 0;
    int volume = 100;
    int pan = 64;
    int reverb = 50;
    int chorus = 0;
    int velocity = 90;
    int octave = 0;
    int floor = 55;  // the lowest MIDI note of its chords
    int bass = 33;   // and of its bass notes
    int pedal = 0;   // 1 lets notes ring to the end of their bar
  };

  struct Section {
    std::string name;
    int tempo = 0;           // quarter notes a minute
    int firstDynamic = 100;  // per cent of each instrument's velocity
    int lastDynamic = 100;
    std::vector<Chord> chords;  // one to a bar
    // The bars of each instrument or drum, which repeat until the section is full.
    std::map<std::string, std::vector<std::string>> lines;
  };

  std::string key;
  int eighthsPerBar = 8;
  bool loops = false;
  std::optional<double> length;  // seconds, of a piece that must fit a scene
  double fade = 2;               // seconds, at the end of a piece that does not loop
  std::vector<Instrument> instruments;
  std::vector<Section> sections;

  // The time that the written bars take.
  double seconds() const;
};

// `ultra` also reads the lines that make the faster, denser version. Throws std::runtime_error with
// the line of a fault.
Score readScore(const std::string& path, bool ultra);

}  // namespace talven
