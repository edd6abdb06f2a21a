/*
 * Converts between stage code text and its parts, and maps a code to a running number.
 */
#include "game/stage_code.h"

#include "game/game_log.h"

namespace tisa::game {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<StageCode> ParseStageCode(std::string_view code) {
  // The length test comes first, so the indexing after it stays in range. The kind may be in
  // either case but the "S" may not: "c1S1" passes, "C1s1" does not.
  if (code.size() != 4 || !IsAsciiLetter(code[0]) || !IsDigit(code[1]) || code[2] != 'S' ||
      !IsDigit(code[3])) {
    return std::nullopt;
  }
  return StageCode{code[0], code[1] - '0', code[3] - '0'};
}

std::optional<StageCode> ParseStageCodeOrLog(std::string_view code, std::string_view operation) {
  auto parsed = ParseStageCode(code);
  if (!parsed) {
    std::string line(operation);
    line += ": refused malformed stage code \"";
    line += code;
    line += "\" (expected letter, digit, S, digit)";
    GameLog(line);
  }
  return parsed;
}

// Nine stages per chapter: "C2S3" gives 9 + 3 = 12. Stage 0 shares its number with the previous
// chapter's last stage, so "C2S0" and "C1S9" both give 9.
int ProgressIndex(const StageCode& code) { return (code.chapter - 1) * 9 + code.stage; }

std::string FormatStageCode(char kind, int chapter, int stage) {
  std::string text(1, kind);
  // A chapter or stage above 9 makes the text longer than the four characters ParseStageCode
  // accepts.
  text += std::to_string(chapter);
  text += 'S';
  text += std::to_string(stage);
  return text;
}

std::string FormatStageCode(const StageCode& code) {
  return FormatStageCode(code.kind, code.chapter, code.stage);
}

}  // namespace tisa::game
