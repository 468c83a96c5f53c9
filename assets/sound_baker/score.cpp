/*
 * Reads a score line by line into sections of chords and bars, and works out how long it plays.
 * `readScore` filters the lines of the ultra version and adds the place to any error, while
 * `Reader` picks a handler by each line's prefix. Most handlers change the latest section, so a
 * section must be begun before its chords and lines. Phrases are expanded as they are used and
 * must therefore be defined earlier. Tempo and the open list of bars carry over from line to line.
 */
#include "sound_baker/score.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace talven {
namespace {

using Instrument = Score::Instrument;
using Words = std::istringstream;

constexpr std::pair<std::string_view, int Instrument::*> settings[] = {
    {"bank", &Instrument::bank},         {"program", &Instrument::program},
    {"volume", &Instrument::volume},     {"pan", &Instrument::pan},
    {"reverb", &Instrument::reverb},     {"chorus", &Instrument::chorus},
    {"velocity", &Instrument::velocity}, {"octave", &Instrument::octave},
    {"floor", &Instrument::floor},       {"bass", &Instrument::bass},
    {"pedal", &Instrument::pedal},
};

// Changes `line` only on a match, so failed tests can be chained.
bool takePrefix(std::string& line, std::string_view prefix) {
  if (!line.starts_with(prefix)) return false;
  line.erase(0, prefix.size());
  return true;
}

template <class Value>
Value take(Words& words) {
  // Throws on a malformed value as well as on a missing one.
  Value value{};
  if (!(words >> value)) throw std::runtime_error("a value is missing");
  return value;
}

class Reader {
 public:
  void read(std::string line) {
    // Directives are tested before the single '%' of a comment, which would otherwise swallow
    // them.
    if (takePrefix(line, "%%")) return readDirective(Words(line));
    if (line.empty() || line[0] == '%' || line.starts_with("X:") || line.starts_with("T:")) return;
    if (line == "L:1/8") return;
    if (takePrefix(line, "M:")) return readMetre(Words(line));
    if (takePrefix(line, "Q:1/4=")) return readTempo(std::stoi(line));
    if (takePrefix(line, "V:")) return readInstrument(Words(line));
    if (takePrefix(line, "P:")) return beginSection(Words(line));
    if (takePrefix(line, "m:")) return readPhrase(Words(line));
    if (takePrefix(line, "[V:")) return readLine(Words(line));
    // With no open bars this falls through to the last test and is refused.
    if (takePrefix(line, "+:") && openBars_) return readBars(Words(line));
    if (!takePrefix(line, "K:")) throw std::runtime_error("not a line of a score");
    score.key = line;
  }

  Score score;

 private:
  Score::Section& section() {
    if (score.sections.empty()) throw std::runtime_error("this belongs in a section");
    return score.sections.back();
  }

  void readMetre(Words words) {
    const int count = take<int>(words);
    take<char>(words);
    const int unit = take<int>(words);
    if (unit != 4 && unit != 8) throw std::runtime_error("a metre counts quarters or eighths");
    // Both 3/4 and 6/8 give 6. Allowing only quarters and eighths keeps the division exact.
    score.eighthsPerBar = count * 8 / unit;
  }

  void readTempo(int tempo) {
    tempo_ = tempo;
    // A tempo before the first section is only remembered. A later one covers the whole current
    // section, wherever it stands in it, and those begun afterwards.
    if (!score.sections.empty()) section().tempo = tempo;
  }

  void readDirective(Words words) {
    const auto name = take<std::string>(words);
    if (name == "loop") {
      score.loops = true;
    } else if (name == "length") {
      score.length = take<double>(words);
    } else if (name == "fade") {
      score.fade = take<double>(words);
    } else if (name == "dynamics") {
      section().firstDynamic = take<int>(words);
      section().lastDynamic = take<int>(words);
    } else if (name == "chords") {
      // Replaces chords copied from a `like` section. Bar lines are only for the eye, as each
      // symbol is one bar.
      section().chords.clear();
      for (std::string symbol; words >> symbol;)
        if (symbol != "|") section().chords.emplace_back(symbol);
    } else if (name == "tacet") {
      // Silences voices that a `like` section brought along; a voice without a line is ignored.
      for (std::string voice; words >> voice;) section().lines.erase(voice);
    } else {
      throw std::runtime_error("unknown directive " + name);
    }
  }

  void readInstrument(Words words) {
    Instrument instrument{.name = take<std::string>(words)};
    for (std::string word; words >> word;) {
      const std::string name = word.substr(0, word.find('='));
      const auto* setting = std::ranges::find(settings, name, [](auto& it) { return it.first; });
      if (setting == std::end(settings)) throw std::runtime_error("unknown setting " + name);
      // A word without '=' makes `substr` throw, which `readScore` reports with the line.
      instrument.*setting->second = std::stoi(word.substr(name.size() + 1));
    }
    score.instruments.push_back(instrument);
  }

  void beginSection(Words words) {
    Score::Section next;
    const auto name = take<std::string>(words);
    if (std::string like; words >> like) {
      const auto model =
          std::ranges::find(score.sections, take<std::string>(words), &Score::Section::name);
      if (like != "like" || model == score.sections.end())
        throw std::runtime_error("a section can only be `like` an earlier one");
      // Copies the chords, lines and dynamics of the model. Name and tempo are set afresh, so the
      // tempo in force wins over the model's.
      next = *model;
    }
    next.name = name;
    next.tempo = tempo_;
    score.sections.push_back(next);
    // Growing the vector may move the lines that this points into, and a `+:` must not continue a
    // line of the section before.
    openBars_ = nullptr;
  }

  void readPhrase(Words words) {
    // Defining a name again starts it empty. Map entries stay in place, so the pointer survives
    // later phrases.
    openBars_ = &(phrases_[take<std::string>(words)] = {});
    if (take<char>(words) != '=') throw std::runtime_error("a phrase is written m:NAME = BARS");
    readBars(std::move(words));
  }

  void readLine(Words words) {
    std::string voice;
    std::getline(words, voice, ']');
    // Writing a voice again replaces its bars, including those copied from a model.
    openBars_ = &(section().lines[voice] = {});
    readBars(std::move(words));
  }

  void readBars(Words words) {
    std::vector<std::string>& bars = *openBars_;
    // Skipping blanks first means that a closing '|' adds no empty bar. "C2 | / | $a" gives "C2"
    // twice, then the bars of phrase a.
    for (std::string bar; std::getline(words >> std::ws, bar, '|');) {
      bar.erase(bar.find_last_not_of(' ') + 1);
      if (takePrefix(bar, "$")) {
        if (!phrases_.contains(bar)) throw std::runtime_error("unknown phrase " + bar);
        // The copy matters when a phrase names itself: `bars` is then the same vector, which
        // cannot be inserted into itself.
        const std::vector<std::string> phrase = phrases_[bar];
        bars.insert(bars.end(), phrase.begin(), phrase.end());
      } else {
        bars.push_back(bar == "/" && !bars.empty() ? bars.back() : bar);
      }
    }
  }

  int tempo_ = 120;
  std::map<std::string, std::vector<std::string>> phrases_;
  std::vector<std::string>* openBars_ = nullptr;  // what a `+:` line continues
};

}  // namespace

double Score::seconds() const {
  double total = 0;
  for (const Section& section : sections)
    total += static_cast<double>(section.chords.size()) * eighthsPerBar * 30 / section.tempo;
  return total;
}

Score readScore(const std::string& path, bool ultra) {
  std::ifstream file(path);
  Reader reader;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    try {
      // `takePrefix` has already cut the marker, so in the ultra version the rest is read as an
      // ordinary line. Otherwise the line is skipped.
      if (!takePrefix(line, "%%ultra ") || ultra) reader.read(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  // A file that cannot be opened yields no lines and ends here too.
  if (reader.score.sections.empty()) throw std::runtime_error(path + " holds no music");
  return reader.score;
}

}  // namespace talven
