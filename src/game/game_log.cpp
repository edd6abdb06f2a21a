/*
 * Passes log lines to one process-wide sink, created on first use, or to stderr while it is empty.
 */
#include "game/game_log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace tisa::game {
namespace {

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

bool HasLogSink() { return static_cast<bool>(Sink()); }

void GameLog(std::string_view line) {
  if (const LogSink& sink = Sink()) {
    sink(line);
    return;
  }
  // The precision bounds the read, since a string_view need not end in a null.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace tisa::game
