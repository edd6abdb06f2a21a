#pragma once
// Where the pure game code writes its log lines. The game points this at the engine's
// debug log; tests capture it. Until then lines go to stderr.

#include <functional>
#include <string_view>

namespace tisa::game {

using LogSink = std::function<void(std::string_view)>;

// Replaces the sink; an empty sink restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

// True when a sink other than stderr is installed.
bool HasLogSink();

// Writes one line through the current sink.
void GameLog(std::string_view line);

}  // namespace tisa::game
