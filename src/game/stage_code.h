#pragma once
// Stage codes: four characters, kind letter, chapter digit, "S", stage digit ("C1S1").
// "C" story chapters 1-9, "B" bonus chapters 1-3, "D" block-slide chapters 1-4.

#include <optional>
#include <string>
#include <string_view>

namespace tisa::game {

struct StageCode {
  char kind = 'C';   // any ASCII letter; only C, B and D have rules of their own
  int chapter = 1;   // 0-9
  int stage = 1;     // 0-9

  friend bool operator==(const StageCode&, const StageCode&) = default;
};

inline constexpr int kMaxChapter = 9;
inline constexpr int kMaxStage = 9;
inline constexpr int kMaxBonusChapter = 3;
inline constexpr int kMaxDlcChapter = 4;

// The code's parts, or nothing when it is not letter, digit, "S", digit. Nothing is read
// past the end of a short code.
std::optional<StageCode> ParseStageCode(std::string_view code);

// Like ParseStageCode, but writes a log line naming `operation` when the code is refused.
std::optional<StageCode> ParseStageCodeOrLog(std::string_view code, std::string_view operation);

// (chapter - 1) x 9 + stage: "C1S1" is 1, "C9S9" is 81.
int ProgressIndex(const StageCode& code);

// Kind, chapter, "S", stage, numbers in decimal without leading zeros.
std::string FormatStageCode(char kind, int chapter, int stage);
std::string FormatStageCode(const StageCode& code);

}  // namespace tisa::game
