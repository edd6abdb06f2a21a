#pragma once
// Helpers shared by the media tests: the test data folder as resource root, and a log
// capture.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace media_test {

inline const std::filesystem::path kData = MEDIA_TEST_DATA;

// Points resource paths at the tests' own data while alive.
class DataRoot {
 public:
  DataRoot() : previous_(tisa::engine::ResourceRoot()) { tisa::engine::SetResourceRoot(kData); }
  ~DataRoot() { tisa::engine::SetResourceRoot(previous_); }

 private:
  std::filesystem::path previous_;
};

// Collects the log lines written while alive.
class LogCapture {
 public:
  LogCapture() {
    tisa::engine::SetLogToStderr(false);
    id_ = tisa::engine::AddLogHook([this](tisa::engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() {
    tisa::engine::RemoveLogHook(id_);
    tisa::engine::SetLogToStderr(true);
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& line : lines) n += line.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace media_test
