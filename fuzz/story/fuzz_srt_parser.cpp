// Any text as a subtitle file: read, then asked for blocks at rising times chosen by the
// input. The reader keeps its promises: blocks in file order come out with From <= t < To
// or as the blank block in a gap, and once exhausted it stays exhausted.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "game/game_log.h"
#include "story/srt_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    tisa::game::SetLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  tisa::story::SRTParser parser{std::optional<std::string_view>(text)};
  // Lines are joined by "\r\n" only: no other line break survives in a block's text.
  for (const auto& block : parser.subtitles())
    for (std::size_t i = 0; i < block.Text.size(); ++i) {
      if (block.Text[i] == '\r' && (i + 1 >= block.Text.size() || block.Text[i + 1] != '\n')) __builtin_trap();
      if (block.Text[i] == '\n' && (i == 0 || block.Text[i - 1] != '\r')) __builtin_trap();
    }
  double t = -1;
  bool exhausted = false;
  for (std::size_t i = 0; i < 64; ++i) {
    t += (i < size ? data[i] : 7) / 16.0;
    const tisa::story::SubtitleBlock* block = parser.GetForTime(t);
    if (exhausted && block) __builtin_trap();
    if (!block) {
      exhausted = true;
      continue;
    }
    if (block != &tisa::story::SubtitleBlock::Blank() && !(t >= block->From && t < block->To)) __builtin_trap();
  }
  return 0;
}
