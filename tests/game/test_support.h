#pragma once
// Helpers shared by the game tests: the varied record the Mono peer also builds, a log
// capture, and scratch folders.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_log.h"
#include "game/user_data.h"

namespace tisa::game::test {

// The whole file as bytes (empty when it cannot be read).
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces the file with these bytes.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Stars (chapter + stage) % 4, every fifth stage first-play, bonus stars
// (2 * chapter + stage) % 4, clearStage C4S2, clearBonus B2S5, isEnd, currentDLCStage 17.
// tests/game/interop/save_peer.cs builds the same record.
inline UserData VariedRecord() {
  UserData data = UserData::NewRecord();
  for (int c = 0; c < 9; ++c) {
    for (int s = 0; s < 9; ++s) {
      data.chapterList[c].stageList[s].starCount = (c + s) % 4;
      data.chapterList[c].stageList[s].isFirstPlay = (c * 9 + s) % 5 == 0;
    }
  }
  for (int c = 0; c < 3; ++c) {
    for (int s = 0; s < 9; ++s) data.bonusChapterList[c].stageList[s].starCount = (2 * c + s) % 4;
  }
  data.clearStage = "C4S2";
  data.clearBonus = "B2S5";
  data.isEnd = true;
  data.currentDLCStage = 17;
  return data;
}

// Collects the game's log lines while it lives.
class LogCapture {
 public:
  LogCapture() {
    previous_ = SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { SetLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view part) const {
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

// A fresh, empty folder under the build tree's scratch folder.
inline std::filesystem::path ScratchFolder(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(TISA_TEST_TMP) / "game" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace tisa::game::test
