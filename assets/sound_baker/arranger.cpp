/*
 * Turns a Score into ABC text with MIDI directives. After a header, each instrument becomes one
 * voice, while the drum kit becomes one voice for each drum that some section uses. A voice runs
 * through all the sections bar by bar, and each bar's pattern is realised against that bar's chord
 * and dynamic. The names of the voices gather in written_, against which the sections' lines are
 * checked at the end. Text and names pile up in the Arranger, so each score gets a new one.
 */
#include "sound_baker/arranger.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace talven {
namespace {

using Instrument = Score::Instrument;
using Section = Score::Section;

struct Drum {
  std::string_view name;
  int note;
  int velocity;  // of an accent
};

// The names are the keys under which a section's lines hold the drum grids, and the notes are keys
// of the MIDI percussion channel.
constexpr Drum drums[] = {
    {"kick", 36, 108},    {"rim", 37, 106},     {"snare", 38, 100},     {"clap", 39, 100},
    {"hat", 42, 118},     {"openHat", 46, 100}, {"lowTom", 43, 110},    {"highTom", 47, 100},
    {"crash", 57, 80},    {"ride", 51, 92},     {"tambourine", 54, 76}, {"highConga", 63, 84},
    {"lowConga", 64, 88}, {"shaker", 82, 84},   {"triangle", 81, 66},
};

constexpr std::string_view drumKit = "drums";  // the instrument that plays them
// General MIDI keeps channel 10 for percussion, so the other instruments must skip it.
constexpr int drumChannel = 10;
constexpr int lastChannel = 16;

// Rests after the last bar, in which the sound dies away.
constexpr int tailBars = 3;

enum Controller { bank = 0, volume = 7, pan = 10, pedal = 64, reverb = 91, chorus = 93 };

std::string noteName(int note) {
  constexpr const char* names[] = {"=C", "^C", "=D", "^D", "=E", "=F",
                                   "^F", "=G", "^G", "=A", "^A", "=B"};
  // Note 60 is middle C and gives "=C"; 48 gives "=C,", 72 gives "=c" and 84 gives "=c'". The
  // accidental is always written out, so neither the key nor an earlier note in the bar can alter
  // the pitch. The note must not be negative, or the index into names would be too.
  constexpr int middleOctave = 5;
  std::string name = names[note % 12];
  const int octave = note / 12 - middleOctave;
  if (octave <= 0) return name.append(-octave, ',');
  name[1] += 'a' - 'A';
  return name.append(octave - 1, '\'');
}

std::string control(Controller controller, int value) {
  return "[I:MIDI=control " + std::to_string(controller) + " " + std::to_string(value) + "]";
}

// The velocities of a bar's first note, of notes on a beat and of the others.
std::string stress(int first, int onBeat, int offBeat) {
  // The clamp keeps velocities in MIDI's range. Its lower end is 1 because a note-on with velocity
  // 0 counts as a note-off.
  std::string text = "[I:MIDI=beat ";
  for (const int velocity : {first, onBeat, offBeat})
    text += std::to_string(std::clamp(velocity, 1, 127)) + " ";
  return text + "1]";
}

std::string realiseFigure(const std::string& bar, const Chord& chord, const Instrument& player) {
  const auto upper = [&](int index) { return noteName(chord.upper(index, player.floor)); };
  std::string notes;
  // Letters h to o stand for the chord's upper notes 0 to 7. Whatever has no case of its own is
  // copied as it is, so lengths and rests in ABC pass through: "r2hz" becomes the bass note, "2",
  // upper note 0 and a rest.
  for (const char letter : bar) {
    switch (letter) {
      case 'r': notes += noteName(chord.bass(player.bass)); break;
      case 'R': notes += noteName(chord.bass(player.bass + 12)); break;
      case 't': notes += noteName(chord.third(player.bass)); break;
      case 'q': notes += noteName(chord.fifth(player.bass)); break;
      case 'w': notes += "[" + upper(0) + upper(1) + upper(2) + "]"; break;
      default: notes += letter >= 'h' && letter <= 'o' ? upper(letter - 'h') : std::string{letter};
    }
  }
  return notes;
}

std::string realiseGrid(const std::string& grid, const Drum& drum, int dynamic, int eighths) {
  const int steps = static_cast<int>(grid.size());
  // The steps share the bar evenly, in lengths counted in eighths: 16 steps in 8 eighths give 1/2,
  // and 4 steps in 6 eighths give 3/2.
  const int common = std::gcd(eighths, steps);
  const std::string length =
      std::to_string(eighths / common) + "/" + std::to_string(steps / common);
  std::string notes;
  for (const char step : grid) {
    // The position in this string is also the index into percent. An x on the snare at dynamic 90
    // gives 100 * 80 * 90 / 10000 = 72.
    const std::size_t strength = std::string_view(".oxX").find(step);
    if (strength == std::string_view::npos) throw std::runtime_error("not a drum grid: " + grid);
    constexpr int percent[] = {0, 58, 80, 100};
    const int velocity = drum.velocity * percent[strength] * dynamic / 10000;
    // All three velocities are equal, so that the grid alone sets the accents and not the place in
    // the bar.
    notes += step == '.' ? "z" : stress(velocity, velocity, velocity) + noteName(drum.note);
    notes += length;
  }
  return notes;
}

class Arranger {
 public:
  explicit Arranger(const Score& score) : score_(score) {}

  std::string arrange() {
    // The first section gives the opening tempo, so a score needs at least one section.
    out_ << "X:1\nM:" << score_.eighthsPerBar << "/8\nL:1/8\nQ:1/4=" << score_.sections[0].tempo
         << "\nK:" << score_.key << "\n";
    int channel = 0;
    for (const Instrument& player : score_.instruments) {
      if (player.name == drumKit) {
        for (const Drum& drum : drums) writeDrum(drum, player);
        continue;
      }
      // The tenth instrument moves on to channel 11, which leaves room for 15 besides the drums.
      if (++channel == drumChannel) ++channel;
      if (channel > lastChannel) throw std::runtime_error("too many instruments");
      writeInstrument(player, channel);
    }
    // Has to follow the voices, since written_ is complete only then.
    for (const Section& section : score_.sections) checkLines(section);
    return out_.str();
  }

 private:
  void writeInstrument(const Instrument& player, int channel) {
    beginVoice(player.name, player, channel);
    writeBars(player.name, [&](const std::string& bar, const Chord& chord, int dynamic) {
      const int velocity = player.velocity * dynamic / 100;
      // A velocity of 90 at dynamic 80 gives 72, so the bar's first note gets 77, the beats 72 and
      // the rest 64. The pedal goes down at the start of the bar, and the bar line from writeBars
      // lifts it.
      return stress(velocity + 5, velocity, velocity - 8) +
             (player.pedal ? control(pedal, 127) : "") + realiseFigure(bar, chord, player);
    });
  }

  void writeDrum(const Drum& drum, const Instrument& kit) {
    const std::string name(drum.name);
    if (std::ranges::none_of(score_.sections, [&](auto& it) { return it.lines.contains(name); }))
      return;
    beginVoice(name, kit, drumChannel);
    writeBars(name, [&](const std::string& grid, const Chord&, int dynamic) {
      return realiseGrid(grid, drum, dynamic, score_.eighthsPerBar);
    });
  }

  void beginVoice(const std::string& name, const Instrument& player, int channel) {
    // Comes first because the size of written_ then serves as the voice's number, counted from 1.
    written_.push_back(name);
    out_ << "V:" << written_.size() << "\n%%MIDI channel " << channel << "\n"
         << control(bank, player.bank) << "\n%%MIDI program " << player.program
         << "\n%%MIDI chordattack 3\n%%MIDI transpose " << 12 * player.octave << "\n"
         << control(volume, player.volume) << control(pan, player.pan)
         << control(reverb, player.reverb) << control(chorus, player.chorus) << "\n";
  }

  template <class Realise>
  void writeBars(const std::string& name, Realise realise) {
    const std::string rest = "z" + std::to_string(score_.eighthsPerBar);
    const std::string barLine = control(pedal, 0) + "|";
    for (const Section& section : score_.sections) {
      // Only the first voice carries the tempo changes, as they hold for the whole tune.
      if (written_.size() == 1) out_ << "[Q:1/4=" << section.tempo << "]";
      const auto line = section.lines.find(name);
      const int bars = static_cast<int>(section.chords.size());
      for (int i = 0; i < bars; ++i) {
        // Runs evenly from the first to the last dynamic: 60 to 100 over five bars gives 60, 70,
        // 80, 90, 100. A section of one bar keeps firstDynamic, and max spares it a division by
        // zero.
        const int dynamic = section.firstDynamic + (section.lastDynamic - section.firstDynamic) *
                                                       i / std::max(1, bars - 1);
        // A line shorter than its section repeats, so two bars over eight chords play four times.
        // Where a section has no line for this voice, the voice rests but still fills every bar,
        // which keeps the voices aligned.
        const std::string bar = line == section.lines.end() || line->second.empty()
                                    ? "Z"
                                    : line->second[i % line->second.size()];
        out_ << (bar == "Z" ? rest : realise(bar, section.chords[i], dynamic)) << barLine << " % "
             << name << ", bar " << i + 1 << " of " << section.name << "\n";
      }
    }
    for (int i = 0; i < tailBars; ++i) out_ << rest << barLine << "\n";
  }

  void checkLines(const Section& section) const {
    for (const auto& [name, bars] : section.lines) {
      const std::string where = name + " in " + section.name;
      if (std::ranges::find(written_, name) == written_.end())
        throw std::runtime_error(where + " has no instrument");
      // A line must fit its section a whole number of times: 3 bars under 8 chords are refused.
      // Testing for empty bars first keeps the remainder from dividing by zero.
      if (bars.empty() || section.chords.empty() || section.chords.size() % bars.size() != 0)
        throw std::runtime_error(where + " has " + std::to_string(bars.size()) + " bars for " +
                                 std::to_string(section.chords.size()) + " chords");
    }
  }

  // Held by reference, so the score must outlive the Arranger.
  const Score& score_;
  std::vector<std::string> written_;
  std::ostringstream out_;
};

}  // namespace

std::string arrange(const Score& score) { return Arranger(score).arrange(); }

}  // namespace talven
