// Our save files against Mono's binary formatter, both ways. The C# peer has classes of
// the same shape; compiled as an assembly named like our library record ("Tisa") its
// files must equal ours byte for byte. A second copy compiled under another name shows
// that files from a differently named library load (and that Mono reads ours with a
// binder that maps the names).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/user_data_json.h"
#include "game/user_data_stream.h"
#include "test_support.h"

namespace tisa::game {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;

struct CommandResult {
  int status = -1;
  std::string out;
};

// Runs a command and collects its standard output. Paths are our own scratch paths.
CommandResult Command(const std::string& command) {
  CommandResult run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  run.status = ::pclose(pipe);
  return run;
}

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

class MonoInterop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(test::ScratchFolder("interop"));
    for (const char* assembly : {"Tisa", "OtherGame"}) {
      std::string command = "mcs -nologo -out:" + Quote(*folder_ / (std::string(assembly) + ".exe")) + " " +
                            Quote(TISA_SAVE_PEER_SOURCE) + " 2>&1";
      CommandResult run = Command(command);
      compiled_ = compiled_ && run.status == 0;
      if (run.status != 0) std::fprintf(stderr, "%s\n%s\n", command.c_str(), run.out.c_str());
    }
  }
  static void TearDownTestSuite() { delete folder_; }

  void SetUp() override {
    ASSERT_TRUE(compiled_) << "the C# peer did not compile; Mono comes from scripts/deps/test-game.txt "
                              "(scripts/install-deps test)";
  }

  static CommandResult Peer(const char* assembly, const std::string& command, const fs::path& file) {
    return Command("mono " + Quote(*folder_ / (std::string(assembly) + ".exe")) + " " + command + " " +
                   Quote(file) + " 2>&1");
  }

  static fs::path* folder_;
  static bool compiled_;
};

fs::path* MonoInterop::folder_ = nullptr;
bool MonoInterop::compiled_ = true;

struct Sample {
  const char* name;
  const char* peerCommand;
  UserData record;
};

std::vector<Sample> Samples() {
  return {{"default", "write-default", UserData::NewRecord()}, {"varied", "write-varied", test::VariedRecord()}};
}

TEST_F(MonoInterop, MonoReadsOurFilesAsWeWroteThem) {
  for (const auto& sample : Samples()) {
    fs::path file = *folder_ / (std::string("ours-") + sample.name + ".data");
    WriteBytes(file, EncodeUserData(sample.record));
    for (const char* assembly : {"Tisa", "OtherGame"}) {
      CommandResult run = Peer(assembly, "read", file);
      ASSERT_EQ(run.status, 0) << assembly << " " << sample.name << ": " << run.out;
      EXPECT_EQ(run.out, UserDataToJson(sample.record)) << assembly << " " << sample.name;
    }
  }
}

TEST_F(MonoInterop, WeReadMonoFilesAndWriteTheSameBytes) {
  for (const auto& sample : Samples()) {
    fs::path file = *folder_ / (std::string("mono-") + sample.name + ".data");
    CommandResult write = Peer("Tisa", sample.peerCommand, file);
    ASSERT_EQ(write.status, 0) << write.out;
    std::string monoBytes = ReadBytes(file);
    auto decoded = DecodeUserData(monoBytes);
    ASSERT_TRUE(decoded.data) << sample.name << ": " << decoded.error;
    EXPECT_EQ(*decoded.data, sample.record) << sample.name;
    EXPECT_EQ(EncodeUserData(sample.record), monoBytes) << sample.name << ": byte for byte";
    std::printf("%s record: Mono wrote %zu bytes, we write %zu bytes\n", sample.name, monoBytes.size(),
                EncodeUserData(sample.record).size());

    // The maintainers' tool prints what Mono wrote.
    CommandResult dump = Command(std::string("'") + TISA_SAVE_TOOL + "' dump " + Quote(file));
    CommandResult monoView = Peer("Tisa", "read", file);
    ASSERT_EQ(dump.status, 0);
    EXPECT_EQ(dump.out, monoView.out) << sample.name;
  }
}

TEST_F(MonoInterop, FilesFromAnotherLibraryNameLoad) {
  fs::path file = *folder_ / "other-varied.data";
  CommandResult write = Peer("OtherGame", "write-varied", file);
  ASSERT_EQ(write.status, 0) << write.out;
  std::string bytes = ReadBytes(file);
  ASSERT_NE(bytes.find("OtherGame, Version=0.0.0.0"), std::string::npos);
  auto decoded = DecodeUserData(bytes);
  ASSERT_TRUE(decoded.data) << decoded.error;
  EXPECT_EQ(*decoded.data, test::VariedRecord());
  // Apart from the library name the stream is the one we write.
  EXPECT_EQ(EncodeUserData(*decoded.data, "OtherGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), bytes);
}

}  // namespace
}  // namespace tisa::game
