/*
 * Runs the desktop host against in-memory storage, writing its files directly and then reading
 * settings back or inspecting what was saved.
 */
#include "platform/desktop_host.h"

#include <gtest/gtest.h>

#include "platform/headless/memory_log.h"
#include "platform/headless/memory_storage.h"

namespace talven {
namespace {

struct DesktopHostTest : testing::Test {
  // Members are built in this order and the later ones take references to the earlier, so log must
  // come first and host last.
  MemoryLog log;
  MemoryStorage storage{log};
  DesktopHost host{storage, log};
};

TEST_F(DesktopHostTest, VolumesLastBetweenLaunchesBesideTheOtherSettings) {
  storage.files["host.ini"] = "[host]\ncheat=1\ninsetX=44\n";
  host.reload();
  host.pellix_set_music_volume(0.25);

  // No reload is called here: the constructor itself has to read the file.
  const DesktopHost relaunched{storage, log};
  EXPECT_EQ(relaunched.pellix_get_music_volume(), 0.25);
  EXPECT_EQ(relaunched.pellix_get_fx_volume(), 1);
  EXPECT_TRUE(relaunched.pellix_is_cheat_mode_on());
  EXPECT_EQ(relaunched.pellix_get_safe_area(), (Vec2{44, 0}));
}

TEST_F(DesktopHostTest, ADamagedFileGivesDefaultsAndHeldVolumes) {
  // Volumes out of range are held to the nearest limit, 7 to 1 and -2 to 0, while unusable flags
  // and insets fall back to off and 0.
  storage.files["host.ini"] = "[host]\nmusic=7\nfx=-2\ncheat=yes\ninsetX=nan\ninsetY=-5\n\x01[[";
  host.reload();
  EXPECT_EQ(host.pellix_get_music_volume(), 1);
  EXPECT_EQ(host.pellix_get_fx_volume(), 0);
  EXPECT_FALSE(host.pellix_is_cheat_mode_on());
  EXPECT_EQ(host.pellix_get_safe_area(), Vec2{});
}

TEST_F(DesktopHostTest, ReloadReportsOnlyAnEditedVolume) {
  storage.files["host.ini"] = "[host]\ncheat=1\n";
  EXPECT_FALSE(host.reload());
  storage.files["host.ini"] = "[host]\nfx=0.5\n";
  EXPECT_TRUE(host.reload());
  EXPECT_FALSE(host.reload());

  // With writes failing, the file still says 0.5, yet the reload must neither bring that back nor
  // report a change.
  storage.fails = [](auto verb, auto) { return verb == "write"; };
  host.pellix_set_fx_volume(0);
  EXPECT_FALSE(host.reload());
  EXPECT_EQ(host.pellix_get_fx_volume(), 0);
}

TEST_F(DesktopHostTest, KeepsTheLowestScoresAndEveryAchievement) {
  for (const int score : {500, 300, 400}) host.postScore("BestTime1", score);
  host.reportAchievement("ACH_UNLOCKC12");
  const std::string records = storage.files["records.ini"];
  EXPECT_EQ(records, "[scores]\nBestTime1=300\n\n\n[achievements]\nACH_UNLOCKC12=1\n");

  // If the old records cannot be read, saving the new score alone would wipe them out, so nothing
  // may be written.
  storage.fails = [](auto verb, auto) { return verb == "read"; };
  host.postScore("BestTime2", 100);
  EXPECT_EQ(storage.files["records.ini"], records);
}

}  // namespace
}  // namespace talven
