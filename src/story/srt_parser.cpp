#include "story/srt_parser.h"

#include <charconv>
#include <cstdint>

#include "game/game_log.h"

namespace tisa::story {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// An integer with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Digits only, at most `maxDigits` of them.
std::optional<int64_t> Digits(std::string_view text, size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

const SubtitleBlock& SubtitleBlock::Blank() {
  static const SubtitleBlock blank;
  return blank;
}

std::optional<double> ParseTimeSpan(std::string_view text) {
  text = Trim(text);
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  auto hours = Digits(parts[0], 2);
  auto minutes = Digits(parts[1], 2);
  if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  double seconds = 0;
  if (parts.size() == 3) {
    std::string_view s = parts[2];
    std::string_view fraction;
    if (size_t dot = s.find('.'); dot != std::string_view::npos) {
      fraction = s.substr(dot + 1);
      s = s.substr(0, dot);
      if (fraction.empty()) return std::nullopt;
    }
    auto whole = Digits(s, 2);
    if (!whole || *whole > 59) return std::nullopt;
    seconds = static_cast<double>(*whole);
    if (!fraction.empty()) {
      auto f = Digits(fraction, 7);
      if (!f) return std::nullopt;
      double scale = 1;
      for (size_t i = 0; i < fraction.size(); ++i) scale *= 10;
      seconds += static_cast<double>(*f) / scale;
    }
  }
  return static_cast<double>(*hours) * 3600 + static_cast<double>(*minutes) * 60 + seconds;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

SRTParser::SRTParser(std::optional<std::string_view> text) {
  if (!text) {
    game::GameLog("Subtitle file is null");
    return;
  }
  Load(*text);
}

void SRTParser::Load(std::string_view text) {
  // A file saved with a byte-order mark would otherwise lose its first block (the mark
  // makes the first number unreadable).
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  enum class State { Number, Time, Text } state = State::Number;
  std::vector<std::string_view> lines = SplitLines(text);
  SubtitleBlock block;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    switch (state) {
      case State::Number:
        if (auto number = ParseInt(line)) {
          block = SubtitleBlock{};
          block.Index = *number;
          state = State::Time;
        }
        break;
      case State::Time: {
        std::string times(line);
        for (char& c : times)
          if (c == ',') c = '.';
        std::vector<std::string_view> pieces;
        std::string_view rest = times;
        for (;;) {
          size_t arrow = rest.find("-->");
          std::string_view piece = rest.substr(0, arrow);
          if (!piece.empty()) pieces.push_back(piece);
          if (arrow == std::string_view::npos) break;
          rest.remove_prefix(arrow + 3);
        }
        if (pieces.size() != 2) break;
        auto from = ParseTimeSpan(pieces[0]);
        auto to = ParseTimeSpan(pieces[1]);
        if (!from || !to) break;
        block.From = *from;
        block.To = *to;
        state = State::Text;
        break;
      }
      case State::Text:
        if (!block.Text.empty()) block.Text += "\r\n";
        block.Text += line;
        if (line.empty() || i + 1 == lines.size()) {
          _subtitles.push_back(block);
          state = State::Number;
        }
        break;
    }
  }
}

const SubtitleBlock* SRTParser::GetForTime(double seconds) {
  if (_subtitles.empty()) return nullptr;
  while (!_subtitles.empty() && seconds >= _subtitles.front().To) _subtitles.pop_front();
  if (_subtitles.empty()) return nullptr;
  if (seconds < _subtitles.front().From) return &SubtitleBlock::Blank();
  return &_subtitles.front();
}

}  // namespace tisa::story
