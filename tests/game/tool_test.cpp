// tisa-save as players' support uses it: a fresh file, one stage's stars, the JSON dump,
// and clear refusals of bad files and arguments.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/user_data_json.h"
#include "game/user_data_stream.h"
#include "test_support.h"

namespace tisa::game {
namespace {

namespace fs = std::filesystem;

// A status of -1 means that the shell could not be started or did not exit normally, so it cannot
// be mistaken for one of the tool's own exit codes.
struct ToolRun {
  int status = -1;
  std::string out;
};

ToolRun Tool(const std::string& arguments) {
  ToolRun run;
  // The arguments reach a shell, so callers quote their own paths. Error output is merged into the
  // same pipe, which lets the tests search the refusal messages, and also means that the dump
  // comparison fails on any extra warning.
  std::string command = std::string("'") + TISA_SAVE_TOOL + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  int status = ::pclose(pipe);
  // pclose returns a wait status, not an exit code, so the code has to be unpacked from it.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SaveTool, NewSetAndDump) {
  fs::path file = test::ScratchFolder("tool") / "tavrel.data";
  std::string quoted = "'" + file.string() + "'";
  ASSERT_EQ(Tool("new " + quoted).status, 0);
  EXPECT_EQ(ReadBytes(file), EncodeUserData(UserData::NewRecord()));

  EXPECT_EQ(Tool("set " + quoted + " C3S4 2").status, 0);
  EXPECT_EQ(Tool("set " + quoted + " B1S9 3").status, 0);
  // Codes count from one and the lists from zero: C3S4 is chapterList[2].stageList[3]. Comparing
  // the whole dump also proves that the second set kept the stars of the first.
  UserData expected = UserData::NewRecord();
  expected.chapterList[2].stageList[3].starCount = 2;
  expected.bonusChapterList[0].stageList[8].starCount = 3;
  ToolRun dump = Tool("dump " + quoted);
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(dump.out, UserDataToJson(expected));
}

TEST(SaveTool, RefusesBadFilesAndArguments) {
  fs::path folder = test::ScratchFolder("tool-bad");
  fs::path good = folder / "good.data";
  fs::path bad = folder / "bad.data";
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // tool opens it.
  std::ofstream(bad, std::ios::binary) << "garbage";
  ASSERT_EQ(Tool("new '" + good.string() + "'").status, 0);
  struct Case {
    std::string arguments;
    int status;
    const char* message;
  };
  // Status 1 reports a problem with the file or its record, status 2 a problem with the arguments.
  // C0S1 is a well-formed code and gets 1, because only the record lacks that stage.
  const Case cases[] = {
      {"dump '" + bad.string() + "'", 1, "is not a progress file: stream does not start with a header"},
      {"dump '" + (folder / "none.data").string() + "'", 1, "cannot open"},
      {"set '" + bad.string() + "' C1S1 3", 1, "is not a progress file"},
      {"set '" + good.string() + "' D1S1 3", 2, "is not a story or bonus stage code"},
      {"set '" + good.string() + "' C1S1 4", 2, "stars must be 0 to 3"},
      {"set '" + good.string() + "' C0S1 1", 1, "has no record for stage C0S1"},
      {"frobnicate x", 2, "usage:"},
      {"", 2, "usage:"},
  };
  for (const auto& c : cases) {
    ToolRun run = Tool(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << ": " << run.out;
  }
  EXPECT_EQ(ReadBytes(bad), "garbage") << "a refused file is left as it was";
  EXPECT_EQ(ReadBytes(good), EncodeUserData(UserData::NewRecord()));
}

}  // namespace
}  // namespace tisa::game
