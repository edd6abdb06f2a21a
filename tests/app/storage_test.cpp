#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/core/resources.h"
#include "engine/platform/safe_file.h"
#include "engine/platform/settings_store.h"
#include "harness/harness.h"

using namespace tisa::engine;
using tisa::testing::FreshFolder;

namespace {
// A file that cannot be read becomes marker text, so a comparison fails with a readable message.
std::string Slurp(const std::filesystem::path& p) { return ReadWholeFile(p).value_or("<missing>"); }
}

TEST(Settings, KeptAcrossRunsWithTheirTypes) {
  std::string dir = FreshFolder("settings");
  SetDataFolder(dir);
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("Speed", 20);
  PlayerPrefs::SetString("isBGMOn", "false");
  // The tab separates fields and the newline ends a record in the settings file, so a key or value
  // holding them, or a backslash, must come back unchanged.
  PlayerPrefs::SetString("odd key\twith tab", "line\nbreak \\ slash");
  PlayerPrefs::Reload();  // as a new run would
  EXPECT_EQ(PlayerPrefs::GetInt("Speed", 7), 20);
  EXPECT_EQ(PlayerPrefs::GetString("isBGMOn"), "false");
  EXPECT_EQ(PlayerPrefs::GetString("odd key\twith tab"), "line\nbreak \\ slash");
  // Conversion goes one way: the integer 20 reads as the text "20", but text read as an integer
  // gives the caller's fallback, here 5.
  EXPECT_EQ(PlayerPrefs::GetInt("isBGMOn", 5), 5) << "a string key reads as the fallback integer";
  EXPECT_EQ(PlayerPrefs::GetString("Speed"), "20");
  EXPECT_FALSE(PlayerPrefs::HasKey("Control"));
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("Speed"));
}

TEST(Settings, UnreadableFileIsKeptAsideAndDefaultsApply) {
  std::string dir = FreshFolder("settings-bad");
  std::filesystem::path file = std::filesystem::path(dir) / "settings.txt";
  // The unnamed stream is closed at the end of this statement, so the text is on disk before
  // Reload reads it.
  std::ofstream(file) << "tisa-settings 1\ni\tSpeed\tnot-a-number\n";
  SetDataFolder(dir);
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("Speed"));
  EXPECT_EQ(Slurp(std::filesystem::path(dir) / "settings.txt.damaged-1"), "tisa-settings 1\ni\tSpeed\tnot-a-number\n");
  // Saving after the damage starts a new settings.txt and must leave the copy set aside alone.
  PlayerPrefs::SetInt("Speed", 7);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("Speed"), 7);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "settings.txt.damaged-1"));
}

TEST(SafeFile, AWriteThatNeverReachesItsRenameLeavesTheOldFile) {
  std::filesystem::path dir = FreshFolder("atomic");
  std::filesystem::path target = dir / "tavrel.data";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  // A crash after writing the temporary file but before the rename: the target is intact and
  // the next write replaces the leftover.
  std::ofstream(dir / "tavrel.data.tmp") << "half-writ";
  EXPECT_EQ(Slurp(target), "old");
  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  EXPECT_EQ(Slurp(target), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "tavrel.data.tmp"));
  // A write that cannot happen reports failure and leaves the file.
  std::filesystem::create_directories(dir / "blocked.tmp");
  // The directory occupies the name the temporary file needs, the target plus ".tmp", so the write
  // fails before it can reach the rename.
  EXPECT_FALSE(WriteFileAtomically(dir / "blocked", "x"));
  EXPECT_EQ(Slurp(target), "new");
}

TEST(Resources, PathsCannotLeaveTheResourceFolder) {
  // Refused are parent steps, even in mid-path, a leading slash, an empty path, empty or "."
  // segments, and spaces.
  for (const char* bad : {"../etc/passwd", "/etc/passwd", "Image/../../x", "", "Image//x", "a/./b", "Image/a b"})
    EXPECT_FALSE(IsSafeResourcePath(bad)) << bad;
  for (const char* good : {"Image/title", "XML/C1S1", "voice/c1s1_03", "Movie/prologue_kor", "Anim/blockslide/goal-in"})
    EXPECT_TRUE(IsSafeResourcePath(good)) << good;
  EXPECT_FALSE(LoadTextResource("../CMakeLists"));
  EXPECT_FALSE(LoadTextResource("XML/NoSuchStage"));
}
