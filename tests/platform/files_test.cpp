/*
 * Covers the path of saved data from text to disk: base64 for raw bytes, Ini for keyed values, and
 * DiskStorage for the files themselves. The first two are checked as round trips and against
 * malformed input, which must give no value. The Disk tests use a temporary directory and a memory
 * log, so both the files left behind and the errors reported can be compared.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base64.h"
#include "platform/disk_storage.h"
#include "platform/headless/memory_log.h"
#include "platform/ini.h"
#include "support/temp_dir.h"

namespace talven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Base64, MatchesTheStandardsExamples) {
  // The last case needs its explicit length because it contains a zero byte. Its leading bytes
  // also yield the six-bit values 62 and 63, which are written '+' and '/'.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0\x80", 4}, "+/8AgA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64Encode(bytes), text);
    EXPECT_EQ(base64Decode(text), bytes);
  }
}

TEST(Base64, SkipsLineBreaksAndRejectsDamage) {
  EXPECT_EQ(base64Decode("Zm9v\r\nYg==\n"), "foob");
  // In turn: a stray character, missing padding, padding after a full group, data after padding, a
  // character outside the alphabet, and too much padding.
  for (const char* damaged : {"Zm9vY", "Zm9vYg", "Zm9v=", "Zg==Zg==", "Zm9*", "Z==="})
    EXPECT_EQ(base64Decode(damaged), std::nullopt) << damaged;
}

TEST(Ini, ReadsWhatOtherEditorsWrite) {
  // Mixes a byte order mark, CRLF endings, a comment, blanks around key and value, quotes and a
  // line without '='; none may hide the keys after it.
  const Ini ini{
      "\xEF\xBB\xBF[data]\r\n\r\n; note\r\n a = 1.5 \r\nb=\"2.000000\"\r\njunk\r\nc=-3e2"};
  EXPECT_EQ(ini.real({"data", "a"}), 1.5);
  EXPECT_EQ(ini.whole({"data", "b"}), 2);
  EXPECT_EQ(ini.whole({"data", "c"}), -300);
  EXPECT_EQ(ini.real({"other", "a"}), std::nullopt);
}

TEST(Ini, GivesNoValueForWhatIsNotANumberInRange) {
  // With a range of 0 to 5, -1 and 6 lie just outside it, 2.5 is not whole and 1e999 is too large
  // for a double.
  for (const std::string value : {"", "x", "1x", "nan", "inf", "1e999", "-1", "6", "2.5", "\"\""})
    EXPECT_EQ(Ini{"[s]\nk=" + value}.whole({"s", "k"}, 0, 5), std::nullopt) << value;
  // Valid as a real number, but refused as a whole one even though no range is given.
  EXPECT_EQ(Ini{"[s]\nk=1e30"}.whole({"s", "k"}), std::nullopt);
}

TEST(Ini, WritesKeysInOrderAndRealsExactly) {
  Ini ini;
  ini.set({"data", "z"}, 100000);
  ini.set({"data", "a"}, 0.5);
  // Keys keep the order in which they were set, not the alphabetical one.
  EXPECT_EQ(ini.text(), "[data]\nz=100000\na=0.5\n");

  // The sum needs 17 significant digits to survive as text; the last two values sit near the
  // smallest and largest sizes a double can hold.
  for (const double value : {0.1 + 0.2, -1 / 3.0, -4.9e-324, -1.7e308}) {
    ini.set({"data", "a"}, value);
    EXPECT_EQ(Ini{ini.text()}.real({"data", "a"}), value);
  }
}

struct Disk : testing::Test {
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{dir})
      names.push_back(entry.path().filename());
    return names;
  }

  TempDir temp;
  // Neither folder exists yet, so the first write has to create both.
  std::filesystem::path dir = temp.path() / "not" / "made";
  MemoryLog log;
  DiskStorage storage{dir, log};
};

TEST_F(Disk, WritesRenamesAndRemoves) {
  EXPECT_EQ(storage.read("a"), std::nullopt);
  // Removing a file that is not there counts as success and, like reading one, logs no error.
  EXPECT_TRUE(storage.remove("a"));

  // Zero bytes and a CRLF would be cut or altered if the content were handled as a C string or as
  // text.
  const std::string bytes = std::string(10000, '\0') + "\r\n";
  EXPECT_TRUE(storage.write("a", bytes));
  EXPECT_TRUE(storage.write("b", "replaced"));
  EXPECT_TRUE(storage.rename("a", "b"));
  EXPECT_EQ(storage.read("b"), bytes);
  // Also shows that no temporary file stays behind.
  EXPECT_THAT(listing(), ElementsAre("b"));

  EXPECT_TRUE(storage.remove("b"));
  EXPECT_FALSE(storage.exists("b"));
  EXPECT_THAT(log.errorLines, IsEmpty());
}

TEST_F(Disk, AWriteCutShortLeavesTheOldFileWhole) {
  storage.write("a", "old");

  rlimit usual{};
  ::getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers the soft limit alone, to 8 bytes for a text of 29. The hard limit is kept because an
  // ordinary process could not raise it again.
  const rlimit nearlyFull{8, usual.rlim_max};
  // Going over the limit sends SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &nearlyFull);
  // Held in a variable so the checks run after the limit is lifted, since it applies to every file
  // the process writes.
  const bool written = storage.write("a", "longer than there is room for");
  ::setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(storage.read("a"), "old");
  EXPECT_THAT(listing(), ElementsAre("a"));
  EXPECT_THAT(log.errorLines, ElementsAre(HasSubstr("too large")));
}

TEST_F(Disk, ReportsWhatItCannotDo) {
  storage.write("file", "");
  // Its directory is a regular file, so nothing can be created beneath it.
  DiskStorage blocked{dir / "file", log};
  EXPECT_FALSE(blocked.write("a", "text"));
  EXPECT_FALSE(storage.rename("missing", "b"));
  std::filesystem::create_directory(dir / "folder");
  EXPECT_EQ(storage.read("folder"), std::nullopt);
  EXPECT_THAT(log.errorLines,
              ElementsAre(HasSubstr("write"), HasSubstr("rename"), HasSubstr("read")));
}

}  // namespace
}  // namespace talven
