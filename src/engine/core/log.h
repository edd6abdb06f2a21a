#pragma once
// The debug log: every line goes to stderr and to the log file in the data folder, and to
// any capture hook (tests read the lines the game wrote).

#include <functional>
#include <string>
#include <string_view>

namespace tisa::engine {

enum class LogLevel { Info, Warning, Error };

// Writes one line. Lines quoted by the game's rules are written exactly as given.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void LogAt(LogLevel level, std::string_view line);

// Opens (appends to) the log file; until then lines go to stderr only.
void SetLogFile(const std::string& path);
// Silences stderr (the file and the capture still get every line).
void SetLogToStderr(bool enabled);

using LogHook = std::function<void(LogLevel, std::string_view)>;
// Adds a hook that sees every line; returns an id for RemoveLogHook.
int AddLogHook(LogHook hook);
void RemoveLogHook(int id);

}  // namespace tisa::engine
