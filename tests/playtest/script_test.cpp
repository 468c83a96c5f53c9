/*
 * Runs small play scripts in memory and checks their result, their error text and the JSON they
 * print. A helper feeds the script in as a stream and parses the output line by line, so a test
 * can compare values instead of text. The scripts cover bad lines, the start settings, the input
 * devices, the reports on rows and state, and the files written along the way. Comparing two runs
 * shows where a command must not affect play.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/temp_dir.h"

namespace talven {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Outcome {
  ScriptResult result{};
  // One parsed value for each line the script printed.
  std::vector<json> lines;
  std::string err;
};

Outcome run(const std::string& script) {
  std::istringstream in{script};
  std::stringstream out;
  std::ostringstream err;
  // Members in a braced list are initialized in order, so the error text is read after the script
  // has run.
  Outcome outcome{.result = runScript(in, "test.play", out, err), .err = err.str()};
  // Parsing throws on anything that is not JSON, so each printed line must be a complete value by
  // itself.
  for (std::string line; std::getline(out, line);) outcome.lines.push_back(json::parse(line));
  return outcome;
}

std::string contents(const std::filesystem::path& path) {
  std::ostringstream bytes;
  // Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty string.
  bytes << std::ifstream{path, std::ios::binary}.rdbuf();
  return bytes.str();
}

TEST(Script, ABadLineIsNamedAndEndsTheScript) {
  // Unknown names, missing or extra arguments, numbers out of range or not finite, and paths that
  // cannot be written must all be refused.
  for (const std::string line : {"jump",
                                 "step",
                                 "step -1",
                                 "step 1.5",
                                 "step 1 2",
                                 "step 99999999999",
                                 "seed x",
                                 "seed -1",
                                 "display 10",
                                 "cheat maybe",
                                 "level 6 1",
                                 "level 0 12",
                                 "run 6",
                                 "room rmNowhere",
                                 "room rmHome 1",
                                 "hold F1",
                                 "stick 2 0",
                                 "touch 5 0 0",
                                 "touch 0 nan 0",
                                 "volume 1 2",
                                 "until rmHome",
                                 "state now",
                                 "listen /no/such/folder/a.wav",
                                 "shot /no/such/folder/a.png"}) {
    // The bad line is the third: the comment, with its Windows line ending, and the blank line
    // count too. The state after it must print nothing.
    const Outcome outcome = run("# a comment\r\n\n" + line + "\nstate\n");
    EXPECT_EQ(outcome.result, ScriptResult::badScript) << line;
    EXPECT_THAT(outcome.err, StartsWith("test.play:3: ")) << line;
    EXPECT_THAT(outcome.lines, IsEmpty()) << line;
  }
  // The seed itself is valid here; it comes too late because a step has already run.
  EXPECT_EQ(run("step 1\nseed 2").err, "test.play:2: seed must come before anything runs\n");
}

TEST(Script, UntilStopsAtItsRoomOrFails) {
  // The first room is already showing, so no step is spent on it. The second is not reached within
  // 5 steps, and the last state never runs.
  const Outcome outcome = run("until rmIntro 5\nstate\nuntil rmEnd 5\nstate");
  EXPECT_EQ(outcome.result, ScriptResult::roomNotReached);
  EXPECT_THAT(outcome.err, StartsWith("test.play:3: rmEnd"));
  ASSERT_EQ(outcome.lines.size(), 1);
  EXPECT_EQ(outcome.lines[0]["step"], 0);
}

TEST(Script, StartsWhereAndHowItIsTold) {
  const Outcome outcome =
      run("display 2048 1536\ncheat on  # invincible\nroom rmWinLevel 2 7\nstate\nrun 3\nstep "
          "2\nstate");
  ASSERT_EQ(outcome.result, ScriptResult::done) << outcome.err;
  const json& won = outcome.lines.at(0);
  // No character exists in this room, so the player is reported as null.
  EXPECT_EQ((json{won["room"], won["core"], won["level"], won["DEBUG"], won["player"]}),
            (json{"rmWinLevel", 2, 7, true, nullptr}));
  // The view takes the proportions of the display: 1536 / 2048 is 0.75.
  EXPECT_DOUBLE_EQ(won["view"][3].get<double>() / won["view"][2].get<double>(), 0.75);
  const json& running = outcome.lines.at(1);
  EXPECT_EQ((json{running["room"], running["core"], running["level"], running["step"]}),
            (json{"rmVorlGame", 3, 1, 2}));
}

TEST(Script, EndsWellWhenTheGameEndsTheProgram) {
  const Outcome outcome = run("room rmHome\nstep 120\npress escape\nstep 120\nstate");
  // Leaving the game is a normal end, but the state after it is never reached.
  EXPECT_EQ(outcome.result, ScriptResult::done);
  EXPECT_THAT(outcome.lines, IsEmpty());
}

TEST(Script, ReportsTheRowsAndACharacterThatKeysAndFingersMove) {
  // A key, a pad button, a stick and a finger should each move the character.
  for (const std::string input : {"hold left", "hold pad-left", "stick -1 0", "touch 1 80 560"}) {
    const Outcome outcome = run("level 0 1\nstep 200\nstate\n" + input + "\nstep 20\nstate");
    EXPECT_NE(outcome.lines.at(0).at("player").at("theta"), outcome.lines.at(1)["player"]["theta"])
        << input;
  }
  const json table = run("level 0 1\nrows").lines.at(0);
  ASSERT_EQ(table["rows"].size(), 11);
  EXPECT_EQ(table["rows"].front()["row"], 1);
  std::size_t spikes = 0;
  for (const json& row : table["rows"]) spikes += row["spikes"].size();
  // The total must agree with the spikes listed row by row.
  EXPECT_EQ(table["totalSpikes"], spikes);
}

// A run has no table, so its planets tell their rows, up to the newest, in the keys of a level's.
TEST(Script, ReportsTheRowsOfARunsPlanets) {
  const auto keysOf = [](const json& object) {
    std::vector<std::string> keys;
    // The library keeps object keys sorted by default, so two lists compare equal whatever order
    // the keys were written in.
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
  };
  const json level = run("level 0 1\nrows").lines.at(0);
  // At the start, and after two landings by the developer key.
  const Outcome outcome =
      run("run 1\nrows\nstep 10\npress o\nstep 3\npress o\nstep 3\nrows\nroom rmVorlHome\nrows");
  ASSERT_EQ(outcome.lines.size(), 3);
  // The last room has no rows to tell, which is reported as null rather than as an error.
  EXPECT_EQ(outcome.lines[2], nullptr);
  for (const auto& [table, newest] : {std::pair{outcome.lines[0], 1}, {outcome.lines[1], 3}}) {
    EXPECT_EQ(keysOf(table), keysOf(level));
    // The winning score is always one past the newest row, so it moves on with the run.
    EXPECT_EQ(table["WINSCORE"], newest + 1);
    ASSERT_EQ(table["rows"].size(), newest);
    std::size_t spikes = 0;
    for (int i = 0; i < newest; ++i) {
      const json& row = table["rows"][i];
      EXPECT_EQ(row["row"], i + 1);
      EXPECT_EQ(keysOf(row), keysOf(level["rows"][0]));
      spikes += row["spikes"].size();
      for (const json& spike : row["spikes"]) {
        EXPECT_EQ(keysOf(spike), keysOf(level["rows"][0]["spikes"][0]));
      }
    }
    EXPECT_EQ(table["totalSpikes"], spikes);
  }
  // Makes sure the loop above had at least one spike whose keys it could compare.
  EXPECT_GT(outcome.lines[1]["totalSpikes"], 0);
}

TEST(Script, StateListsEachSoundAndRequestOnce) {
  const Outcome outcome = run("volume 0.5 0.5\nstate\nstate");
  EXPECT_THAT(outcome.lines.at(0)["sounds"], Contains("sndHover"));
  EXPECT_THAT(outcome.lines.at(0)["host"], Contains("pellix_set_icon_size 2"));
  // Nothing ran between the two states, so the first has already used up what there was to report.
  EXPECT_EQ(outcome.lines.at(1)["sounds"], json::array());
  EXPECT_EQ(outcome.lines.at(1)["host"], json::array());
}

TEST(Script, PlaysOnAndTellsWhenTheSaveDirectoryCannotBeWritten) {
  // /dev/null is not a directory, so nothing can be created beneath it whatever the permissions.
  const Outcome outcome = run("saves /dev/null/saves\nvolume 1 0\nstep 1");
  EXPECT_EQ(outcome.result, ScriptResult::done);
  EXPECT_THAT(outcome.err, HasSubstr("Cannot write /dev/null/saves/host.ini"));
}

TEST(Script, WatchingAndListeningWriteFilesAndChangeNothing) {
  const TempDir dir;
  const std::string wav = dir.path() / "mix.wav";
  const std::string png = dir.path() / "shot.png";
  // The script is split in two so that the picture and the row report can be put in the middle of
  // the watched run.
  const std::string start = "display 284 160\nlevel 0 1\nhold left\nstep 60\n";
  const std::string rest = "press space\nvolume 1 1\nstep 60\nstate\n";

  const Outcome watched = run("listen " + wav + "\n" + start + "shot " + png + "\nrows\n" + rest);
  ASSERT_EQ(watched.result, ScriptResult::done) << watched.err;
  // Only the last lines are compared, because the row report adds one to the watched run.
  EXPECT_EQ(watched.lines.back(), run(start + rest).lines.back());

  EXPECT_THAT(contents(png), StartsWith("\x89PNG"));
  const std::string sound = contents(wav);
  constexpr std::size_t headerBytes = 44;
  // The two stretches of 60 steps last 2 seconds. At 44100 frames a second and 4 bytes a frame,
  // that makes 352800 bytes after the header.
  EXPECT_EQ(sound.size(), headerBytes + 2 * 44100 * 4);
  // The search starts past the header, whose own bytes are not zero.
  EXPECT_NE(sound.find_first_not_of('\0', headerBytes), std::string::npos) << "it is silent";
}

}  // namespace
}  // namespace talven
