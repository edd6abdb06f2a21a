#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace tisa::engine {
namespace {

struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  bool toStderr = true;
  int nextHook = 1;
  std::map<int, LogHook> hooks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}

}  // namespace

void LogAt(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::map<int, LogHook> hooks;
  {
    std::lock_guard lock(s.mutex);
    if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
    if (s.file) {
      std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
      std::fflush(s.file);
    }
    hooks = s.hooks;  // a hook may add or remove hooks
  }
  for (auto& [id, hook] : hooks) hook(level, line);
}

void Log(std::string_view line) { LogAt(LogLevel::Info, line); }
void LogWarning(std::string_view line) { LogAt(LogLevel::Warning, line); }
void LogError(std::string_view line) { LogAt(LogLevel::Error, line); }

void SetLogFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetLogToStderr(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.toStderr = enabled;
}

int AddLogHook(LogHook hook) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextHook++;
  s.hooks[id] = std::move(hook);
  return id;
}

void RemoveLogHook(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.hooks.erase(id);
}

}  // namespace tisa::engine
