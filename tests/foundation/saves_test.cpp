/*
 * Saves, loads and resets progress and settings, and checks that nothing a player had is lost when
 * files are damaged, unreadable or cannot be written. Most tests use a storage in memory: `files`
 * is its content, and the `fails` hook decides by verb and name which operations fail. A restart
 * of the session stands for a new launch and loads whatever the files hold. A broken save is
 * renamed to a free `.bad` name and a reset one to a free `.bak` name, and a save must never write
 * over a file it could not set aside.
 */
#include "foundation/saves.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/base64.h"
#include "session/session.h"
#include "support/temp_dir.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Files = MemoryStorage::Files;

// Builds the content of a game.sav: INI text under a [data] header, in base64.
std::string wrapped(const std::string& keys) { return base64Encode("[data]\n" + keys); }

// Progress with something in every kind of field. 1e5 / 3 and 0.1 + 0.2 have no short decimal
// form, so they come back equal only if the file keeps all their digits. `topLevel` tells an older
// save from a newer one.
Progress someProgress(int topLevel) {
  Progress progress{.topLevel = {11, topLevel}, .begun = true, .won = true, .bestTime = 1e5 / 3};
  progress.lvlTimeBest[0][10] = 123.5;
  progress.lvlTimeBest[1][11] = 0.1 + 0.2;
  progress.lvlZeroDeaths[1][0] = true;
  return progress;
}

struct Saves : testing::Test {
  // Replaces all the files and launches again. The references below are bound once, so the tests
  // rely on restart() keeping the same Game and Headless.
  void launchWith(const Files& start) {
    files = start;
    session.restart();
  }
  void save(const Progress& progress) {
    game.progress = progress;
    saveData(game);
  }

  // Declared first, because the references below are initialised from it in order.
  Session session;
  Game& game = session.game();
  Headless& headless = session.headless();
  MemoryStorage& storage = headless.memory;
  Files& files = storage.files;
};

TEST_F(Saves, AFirstLaunchHasTheDefaultsAndWritesNothing) {
  EXPECT_EQ(session.roomId(), rmIntro);
  EXPECT_EQ(game.progress, Progress{});
  EXPECT_EQ(game.settings.controlScheme, CONTROLNORMAL);
  EXPECT_TRUE(game.settings.uiOn);
  EXPECT_TRUE(headless.window.fullscreen);
  EXPECT_THAT(files, IsEmpty());
  // A file that is merely absent is no error.
  EXPECT_THAT(headless.log.errorLines, IsEmpty());
}

TEST_F(Saves, SurviveARestartOnDisk) {
  const TempDir dir;
  Session first{atLaunch, 1, {.saveDir = dir.path()}};
  first.game().progress = someProgress(4);
  first.game().cast = {1, 1, 1};
  // Each of these differs from its default, so settings that were not read back would show.
  first.game().settings = {
      .controlScheme = CONTROLDOUBLEREVERSE, .uiOn = false, .fullscreenOn = false};
  saveData(first.game());

  Session second{atLaunch, 2, {.saveDir = dir.path()}};
  EXPECT_EQ(second.game().progress, someProgress(4));
  EXPECT_EQ(second.game().cast, (Cast{1, 1, 1}));
  EXPECT_EQ(second.game().settings.controlScheme, CONTROLDOUBLEREVERSE);
  EXPECT_FALSE(second.game().settings.uiOn);
  EXPECT_FALSE(second.headless().window.fullscreen);
}

TEST_F(Saves, KeepTheirFormat) {
  // An older plain save, which a successful save has to remove.
  files["save.ini"] = "[data]\nbegun=0\n";
  game.cast = {0, 1, 0};
  save(someProgress(4));

  EXPECT_EQ(files["pref.ini"],
            "[data]\ncontrol=0\nmusic=1\nsound=1\nui=1\nfullscreen=1\nvorlane=0\n");
  EXPECT_FALSE(files.contains("save.ini"));
  EXPECT_THAT(files["game.sav"], Not(HasSubstr("\n")));
  const std::string text = base64Decode(files["game.sav"]).value();
  // Six top levels, twelve times and twelve death flags for each of the six cores, and seven
  // single keys from begun to demo.
  EXPECT_EQ(std::ranges::count(text, '='), 6 + 72 + 72 + 7);
  for (const char* part :
       {"[data]\ntoplevel0=11\nlvlTime00=0\nlvlZeroDeaths00=0\n", "\nlvlTime010=123.5\n",
        "\nlvlZeroDeaths10=1\n", "\nbegun=1\nbestTime=33333.3",
        "\nwon=1\ngender=0\ngender2=1\ngenderphantom=0\ndemo=0\n"})
    EXPECT_THAT(text, HasSubstr(part));
}

TEST_F(Saves, NoFailureOrCrashLosesProgress) {
  save(someProgress(4));
  const Files usual = files;
  // The same progress, held only in the plain save.ini.
  const Files plainOnly{{"save.ini", base64Decode(files["game.sav"]).value()}};

  for (const Files& before : {usual, plainOnly}) {
    for (const bool crash : {false, true}) {
      // The last round is the first that runs out of operations to fail.
      for (int failing = 1, count = 0; failing <= count + 1; ++failing) {
        SCOPED_TRACE(testing::Message() << "operation " << failing << ", crash " << crash);
        files = before;
        headless.log.errorLines.clear();
        count = 0;
        // Counts the operations and fails the one numbered `failing`. In a crash all later ones
        // fail too, as if the game had ended there.
        storage.fails = [&](auto, auto) {
          return ++count == failing || (crash && count > failing);
        };
        save(someProgress(5));
        // The launch below must be able to read whatever the failed save left behind.
        storage.fails = nullptr;
        // A count below `failing` means that nothing failed, and only then may the log be empty.
        EXPECT_EQ(headless.log.errorLines.empty(), count < failing);

        session.restart();
        // Old or new progress is fine, but never the defaults or a mixture.
        EXPECT_THAT(game.progress, testing::AnyOf(someProgress(4), someProgress(5)));
      }
    }
  }
}

TEST_F(Saves, ADamagedFileGivesTheDefaultsAndIsKept) {
  // Broken at three depths: nothing at all, no base64, and base64 whose text is no INI.
  for (const std::string& damaged :
       {std::string{}, std::string{"not base64!"}, base64Encode("no INI")}) {
    launchWith({{"game.sav", damaged}});
    EXPECT_EQ(game.progress, Progress{});
    EXPECT_THAT(headless.log.errorLines,
                Contains("game.sav is damaged; setting it aside as game.sav.bad"));
    EXPECT_THAT(headless.log.errorLines, Not(Contains(HasSubstr("cannot be read"))));
    EXPECT_FALSE(files.contains("game.sav"));
    // A later save must leave the file set aside as it was.
    saveData(game);
    EXPECT_EQ(files.at("game.sav.bad"), damaged);
  }
}

TEST_F(Saves, TheLogTellsAFileThatCannotBeReadFromADamagedOne) {
  // Both modes' files, whose loads and saves go through the same steps.
  struct Case {
    std::string name;
    void (*load)(Game&);
    void (*save)(Game&);
    bool unreadable;
    const char* line;
  };
  const Case cases[] = {{"game.sav", loadData, saveData, true,
                         "game.sav cannot be read; setting it aside as game.sav.bad"},
                        {"game.sav", loadData, saveData, false,
                         "game.sav is damaged; setting it aside as game.sav.bad"},
                        {"game_vorl.sav", vorlLoadData, vorlSaveData, true,
                         "game_vorl.sav cannot be read; setting it aside as game_vorl.sav.bad"},
                        {"game_vorl.sav", vorlLoadData, vorlSaveData, false,
                         "game_vorl.sav is damaged; setting it aside as game_vorl.sav.bad"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The unreadable file has valid content, so only the failed read can be what sets it aside.
    const std::string before = c.unreadable ? wrapped("toplevel0=7\nbegun=1") : "not base64!";
    files = {{c.name, before}};
    headless.log.errorLines.clear();
    // Only the read fails. Renaming still works, so the file can be set aside.
    storage.fails = [&](auto verb, auto name) {
      return c.unreadable && verb == "read" && name == c.name;
    };
    c.load(game);
    storage.fails = nullptr;

    EXPECT_THAT(headless.log.errorLines, Contains(c.line));
    EXPECT_THAT(headless.log.errorLines,
                Not(Contains(HasSubstr(c.unreadable ? "damaged" : "cannot be read"))));
    EXPECT_FALSE(files.contains(c.name));
    c.save(game);
    EXPECT_EQ(files.at(c.name + ".bad"), before);
    EXPECT_TRUE(files.contains(c.name));
  }
}

TEST_F(Saves, NothingSetAsideIsEverReplaced) {
  struct Case {
    std::string name;
    void (*load)(Game&);
    void (*save)(Game&);
    void (*reset)(Game&);
  };
  const Case cases[] = {{"game.sav", loadData, saveData, resetData},
                        {"game_vorl.sav", vorlLoadData, vorlSaveData, vorlResetData}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Damaged, unreadable, damaged: each load finds a new one, and the third finds `.bad2` taken.
    const std::string broken[] = {"not base64!", wrapped("toplevel0=7"), ""};
    files = {{c.name + ".bad2", "set aside by hand"}};
    for (int i = 0; i < 3; ++i) {
      files[c.name] = broken[i];
      storage.fails = [&](auto verb, auto name) {
        return i == 1 && verb == "read" && name == c.name;
      };
      c.load(game);
      storage.fails = nullptr;
      c.save(game);
    }
    // The names are taken in order, passing over the one in use: the first file gets .bad, the
    // second .bad3 and the third .bad4.
    EXPECT_EQ(files.at(c.name + ".bad"), broken[0]);
    EXPECT_EQ(files.at(c.name + ".bad2"), "set aside by hand");
    EXPECT_EQ(files.at(c.name + ".bad3"), broken[1]);
    EXPECT_EQ(files.at(c.name + ".bad4"), broken[2]);
    EXPECT_THAT(headless.log.errorLines,
                Contains(c.name + " is damaged; setting it aside as " + c.name + ".bad4"));

    // Two resets keep both of the saves before them.
    const std::string first = files.at(c.name);
    // A reset moves the save to .bak. The save after it writes a new file, which the second reset
    // has to move to .bak2 because .bak is taken.
    c.reset(game);
    c.save(game);
    const std::string second = files.at(c.name);
    c.reset(game);
    EXPECT_EQ(files.at(c.name + ".bak"), first);
    EXPECT_EQ(files.at(c.name + ".bak2"), second);
    EXPECT_FALSE(files.contains(c.name));
  }
}

// With every name taken, a damaged file stays where it is, and no save writes over it.
TEST_F(Saves, ADamagedFileWithNowhereToGoIsKeptInPlace) {
  Files start{{"game.sav", "not base64!"}, {"game.sav.bad", "old"}};
  // Takes .bad and .bad2 to .bad1000, after which the search for a name gives up.
  for (int n = 2; n <= 1000; ++n) start["game.sav.bad" + std::to_string(n)] = "old";
  launchWith(start);
  saveData(game);
  EXPECT_EQ(files.at("game.sav"), "not base64!");
  EXPECT_EQ(files.size(), start.size() + 1);  // and pref.ini
  EXPECT_THAT(headless.log.errorLines, Contains(HasSubstr("no free name")));
}

TEST_F(Saves, ADirectoryInPlaceOfTheFileCannotBeReadAndIsSetAside) {
  const TempDir dir;
  // Something is there but cannot be read as a file, so it must not pass for a first launch. It
  // can be renamed like a file, which frees the name for the next save.
  std::filesystem::create_directory(dir.path() / "game.sav");
  Session session{atLaunch, 1, {.saveDir = dir.path()}};
  EXPECT_EQ(session.game().progress, Progress{});
  EXPECT_THAT(session.headless().log.errorLines,
              Contains("game.sav cannot be read; setting it aside as game.sav.bad"));
  EXPECT_THAT(session.headless().log.errorLines, Not(Contains(HasSubstr("damaged"))));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "game.sav.bad"));

  saveData(session.game());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "game.sav"));
}

TEST_F(Saves, AnUnreadableFileIsNeverOverwritten) {
  const std::string old = wrapped("toplevel0=7");
  // On game.sav everything but a write fails, so the load can neither read it nor move it away.
  // Writing straight over it would succeed, and the save must not do that.
  storage.fails = [](auto verb, auto name) { return name == "game.sav" && verb != "write"; };
  launchWith({{"game.sav", old}});
  saveData(game);
  EXPECT_EQ(files.at("game.sav"), old);

  // Renaming works again, so this save first sets the old file aside and then writes its own.
  storage.fails = [](auto verb, auto name) { return name == "game.sav" && verb == "read"; };
  saveData(game);
  EXPECT_EQ(files.at("game.sav.bad"), old);
  EXPECT_NE(files.at("game.sav"), old);
}

TEST_F(Saves, BadValuesReadAsTheirDefaultsAndSpareTheRest) {
  launchWith(
      {{"pref.ini", "[data]\ncontrol=9\nui=no\nfullscreen=2\nvorlane=0.5\n"},
       {"game.sav", wrapped("toplevel0=99\ntoplevel1=-1\ntoplevel2=2.5\nlvlTime01=-4\n"
                            "lvlTime02=nan\nlvlTime03=1e300\nlvlZeroDeaths01=3\nbestTime=-7\n"
                            "won=inf\ngender=7\r\n\r\n toplevel3 = \"6.000000\" \r\n")}});
  EXPECT_EQ(session.roomId(), rmIntro);
  EXPECT_EQ(game.settings.controlScheme, CONTROLNORMAL);
  EXPECT_TRUE(game.settings.uiOn && game.settings.fullscreenOn);
  EXPECT_EQ(game.progress, (Progress{.topLevel = {0, 0, 0, 6}}));
  EXPECT_THAT(game.cast.GENDER, testing::AnyOf(0, 1));
}

TEST_F(Saves, ADemosSpeedRunDoesNotCount) {
  // With demo=1 the stored best time is dropped on loading.
  launchWith({{"game.sav", wrapped("bestTime=900\ndemo=1")}});
  EXPECT_EQ(game.progress.bestTime, std::nullopt);
}

TEST_F(Saves, ANewCoupleIsAlikeAboutOneTimeInTwelve) {
  int alike = 0;
  for (int i = 0; i < 1200; ++i) {
    // There is no save to read the couple from, so each load draws a new one.
    loadData(game);
    alike += game.cast.GENDER == game.cast.GENDER2;
  }
  // Chance spreads the count by about 10 to either side, so 30 allows some three standard
  // deviations.
  EXPECT_NEAR(alike, 101, 30);
}

TEST_F(Saves, AResetKeepsABackupAndNoStaleKey) {
  save(someProgress(4));
  const std::string old = files["game.sav"];
  // Put there after the save, which would have removed it.
  files["save.ini"] = "[data]\nlvlTime011=50\nstale=1\n";
  // The second press finds no game.sav and must leave the backup of the first alone.
  for (int press = 0; press < 2; ++press) resetData(game);

  EXPECT_EQ(game.progress, Progress{});
  EXPECT_EQ(files.at("game.sav.bak"), old);
  EXPECT_FALSE(files.contains("game.sav"));
  EXPECT_THAT(files.at("save.ini"), Not(HasSubstr("stale")));
}

TEST_F(Saves, AResetThatFailsChangesNothing) {
  for (const std::string_view failing : {"write", "rename"}) {
    // The hook of the round before would make this save fail.
    storage.fails = nullptr;
    save(someProgress(4));
    storage.fails = [&](auto verb, auto) { return verb == failing; };
    resetData(game);
    // The progress in memory may be cleared only once the files have been dealt with.
    EXPECT_EQ(game.progress, someProgress(4)) << failing;
  }
}

TEST_F(Saves, TheModeIsReadOnlyAtLaunch) {
  launchWith({{"pref.ini", "[data]\nvorlane=1\n"}});
  EXPECT_EQ(session.roomId(), rmVorlIntro);

  // The failed write leaves vorlane=1 on disk. If going through rmStart read the file again, the
  // mode would switch back.
  storage.fails = [](auto verb, auto) { return verb == "write"; };
  game.settings.vorlane = false;
  savePref(game);
  gotoRoom(game, rmStart);
  session.step();
  EXPECT_EQ(session.roomId(), rmIntro);
  EXPECT_FALSE(game.settings.vorlane);
}

TEST_F(Saves, OnlyFinishedCoresPostTheirTimes) {
  // Core 0 is finished and core 1 is one level short, though every time is filled in, so just one
  // score is posted.
  game.progress.topLevel = {11, 10};
  for (auto& times : game.progress.lvlTimeBest) times.fill(600);
  headless.hostRequests.clear();
  saveData(game);
  // 600 ticks are 20 s, and eleven levels make 220 s, posted as 22000 hundredths.
  EXPECT_THAT(headless.hostRequests, ElementsAre("score BestTime1 22000"));

  // With the cheat, loading counts all six cores as finished, and their sum, 6 times 22000, is
  // posted last.
  headless.host.settings().cheat = true;
  loadData(game);
  EXPECT_TRUE(game.progress.won);
  saveData(game);
  EXPECT_THAT(headless.hostRequests, Contains("score BestTime6 22000"));
  EXPECT_EQ(headless.hostRequests.back(), "score BestTimeCombined 132000");
}

}  // namespace
}  // namespace talven
