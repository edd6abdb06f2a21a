#pragma once
// The prologue's and epilogue's subtitles: SubRip files read into blocks ("1", a time line
// "00:00:01,000 --> 00:00:03,500", text lines, an empty line), and the block to show at a
// time of the video.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tisa::story {

struct SubtitleBlock {
  int Index = 0;
  double From = 0;  // seconds
  double To = 0;
  std::string Text;  // lines joined by "\r\n"

  double Length() const { return To - From; }
  // The one shared empty block: a gap with nothing to show.
  static const SubtitleBlock& Blank();

  friend bool operator==(const SubtitleBlock&, const SubtitleBlock&) = default;
};

// "h:mm:ss.fff" (or "h:mm", fraction optional, blanks around allowed) in seconds; nothing
// when the text is not a time span.
std::optional<double> ParseTimeSpan(std::string_view text);
// The lines of a text split at "\r\n", "\r" and "\n", empty lines kept.
std::vector<std::string_view> SplitLines(std::string_view text);

class SRTParser {
 public:
  // Reads the file's text; a missing file (nothing) logs "Subtitle file is null" and gives
  // no blocks.
  explicit SRTParser(std::optional<std::string_view> text);

  // Reads `text` into the list with the three-state reader (number, time, text).
  void Load(std::string_view text);

  // The block for `seconds` of the video: the block showing then, Blank() in a gap before
  // the next one, or null once every block has ended. Blocks that have ended by then are
  // dropped (all of them, so short blocks never hold the later ones back).
  const SubtitleBlock* GetForTime(double seconds);

  const std::deque<SubtitleBlock>& subtitles() const { return _subtitles; }

 private:
  std::deque<SubtitleBlock> _subtitles;
};

}  // namespace tisa::story
