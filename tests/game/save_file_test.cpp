// The progress file on disk: first run, the round trip, whole-file writes, and damaged
// files kept aside instead of lost.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/save_file.h"
#include "game/user_data_stream.h"
#include "test_support.h"

namespace tisa::game {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;

// A missing file gets its own status, apart from Damaged, and carries no record, so a caller has
// to check the status or the optional before it reads data.
TEST(SaveFile, MissingFileIsAFirstRun) {
  SaveFile file(test::ScratchFolder("missing"));
  auto result = file.Load();
  EXPECT_EQ(result.status, SaveFile::Status::Missing);
  EXPECT_FALSE(result.data);
}

TEST(SaveFile, SavedRecordLoadsBackAndTheFileHoldsExactlyIt) {
  fs::path folder = test::ScratchFolder("round-trip");
  SaveFile file(folder);
  UserData data = test::VariedRecord();
  ASSERT_TRUE(file.Save(data));
  // The file is the encoder's output byte for byte, with no wrapper of its own, so damaged inputs
  // elsewhere can be cut straight from EncodeUserData.
  EXPECT_EQ(ReadBytes(folder / "tavrel.data"), EncodeUserData(data));
  EXPECT_FALSE(fs::exists(folder / "tavrel.data.tmp"));

  data.chapterList[2].stageList[4].starCount = 3;
  ASSERT_TRUE(file.Save(data));  // replaces the whole file
  // A second SaveFile on the same folder does the loading, so the record has to come from disk and
  // not from anything the first object remembers.
  auto result = SaveFile(folder).Load();
  ASSERT_EQ(result.status, SaveFile::Status::Loaded);
  EXPECT_EQ(*result.data, data);
}

TEST(SaveFile, StaleTemporaryFromACrashIsReplaced) {
  fs::path folder = test::ScratchFolder("stale-temporary");
  // The leftover is longer than the 4190 bytes of a new record. If Save wrote into it without
  // truncating, a tail of x characters would survive and the comparison below would fail.
  WriteBytes(folder / "tavrel.data.tmp", std::string(10000, 'x'));
  SaveFile file(folder);
  ASSERT_TRUE(file.Save(UserData::NewRecord()));
  EXPECT_EQ(ReadBytes(folder / "tavrel.data"), EncodeUserData(UserData::NewRecord()));
  EXPECT_FALSE(fs::exists(folder / "tavrel.data.tmp"));
}

TEST(SaveFile, FailedWriteLeavesTheOldFileWhole) {
  fs::path folder = test::ScratchFolder("failed-write");
  SaveFile file(folder);
  UserData old = test::VariedRecord();
  ASSERT_TRUE(file.Save(old));
  // The temporary file cannot be made: the write fails before anything is replaced.
  fs::create_directories(folder / "tavrel.data.tmp");
  // Capture starts after the good save, so the expected message can only come from the failing
  // one.
  test::LogCapture log;
  EXPECT_FALSE(file.Save(UserData::NewRecord()));
  EXPECT_TRUE(log.Contains("cannot create"));
  EXPECT_EQ(ReadBytes(folder / "tavrel.data"), EncodeUserData(old));
}

TEST(SaveFile, DamagedFilesAreKeptAsideNeverOverwritten) {
  fs::path folder = test::ScratchFolder("damaged");
  struct Case {
    std::string bytes;
    const char* reason;
  };
  // A well-formed stream whose root is only a string.
  const std::string notUserData = std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17) +
                                  std::string("\x06\x01\x00\x00\x00\x02hi\x0b", 9);
  // The lengths 17 and 9 above are spelled out because the literals contain zero bytes, where a
  // plain C string would end. The third case cuts 190 bytes off a 4190-byte record.
  const Case cases[] = {
      {"garbage that is not a save", "stream does not start with a header"},
      {notUserData, "root is not a UserData"},
      {EncodeUserData(UserData::NewRecord()).substr(0, 4000), "truncated"},
  };
  // The folder is shared by the cases and not emptied between them, so n is also the suffix
  // expected on the copy: damaged-1, then -2, then -3.
  int n = 0;
  for (const auto& c : cases) {
    ++n;
    test::LogCapture log;
    WriteBytes(folder / "tavrel.data", c.bytes);
    SaveFile file(folder);
    auto result = file.Load();
    EXPECT_EQ(result.status, SaveFile::Status::Damaged) << n;
    EXPECT_FALSE(result.data);
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
    fs::path kept = folder / ("tavrel.data.damaged-" + std::to_string(n));
    EXPECT_EQ(result.keptAside, kept);
    EXPECT_EQ(ReadBytes(kept), c.bytes) << "the player's old bytes stay on disk";
    // The damaged file is moved, not copied. The normal name is free again, which lets the save
    // below succeed without destroying anything.
    EXPECT_FALSE(fs::exists(folder / "tavrel.data"));
    EXPECT_TRUE(log.Contains(c.reason));
    EXPECT_TRUE(log.Contains("tavrel.data.damaged-" + std::to_string(n)));
    // The game then starts afresh and can save again.
    EXPECT_TRUE(file.Save(UserData::NewRecord()));
  }
  // Earlier copies were not touched by later ones.
  EXPECT_EQ(ReadBytes(folder / "tavrel.data.damaged-1"), cases[0].bytes);
}

}  // namespace
}  // namespace tisa::game
