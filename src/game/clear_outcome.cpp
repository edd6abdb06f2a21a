/*
 * Turns a won stage into the next stage code and the progress field it may move, and judges
 * whether a code may replace a saved one. ComputeClearOutcome picks the rule by kind: story stages
 * have their own, while kinds B and D share one chain. Nothing is stored here; both calls only
 * return their answer.
 */
#include "game/clear_outcome.h"

#include "game/game_log.h"

namespace tisa::game {
namespace {

ClearOutcome Advance(std::string next, ProgressField field, bool setsIsEnd = false) {
  return ClearOutcome{ClearStep::Advance, std::move(next), field, setsIsEnd};
}

ClearOutcome StoryOutcome(int a, int b) {
  // Stage 0 leads into stage 1 of its own chapter, except in the last chapter, where there is no
  // next code.
  if (b == 0) {
    if (a == kMaxChapter) return ClearOutcome{ClearStep::EndWithoutSave, "", ProgressField::None, false};
    return Advance(FormatStageCode('C', a, 1), ProgressField::ClearStage);
  }
  if (b < kMaxStage) return Advance(FormatStageCode('C', a, b + 1), ProgressField::ClearStage);
  // The ninth stage: the next chapter, or the last stage again at the story's end.
  int nextChapter = a < kMaxChapter ? a + 1 : kMaxChapter;
  std::string next = a < kMaxChapter ? FormatStageCode('C', a + 1, 1) : "C9S9";
  // The flag is set from chapter 8 as well as 9: C8S9 leads to C9S1, and C9S9 to itself.
  return Advance(std::move(next), ProgressField::ClearStage, nextChapter == kMaxChapter);
}

ClearOutcome ChainOutcome(char kind, int a, int b, int lastChapter, ProgressField field) {
  if (b < kMaxStage) return Advance(FormatStageCode(kind, a, b + 1), field);
  if (a < lastChapter) return Advance(FormatStageCode(kind, a + 1, 1), field);
  // The end of the chain repeats its last stage.
  return Advance(FormatStageCode(kind, lastChapter, kMaxStage), field);
}

}  // namespace

ClearOutcome ComputeClearOutcome(const StageCode& cleared) {
  switch (cleared.kind) {
    case 'C':
      return StoryOutcome(cleared.chapter, cleared.stage);
    case 'B':
      return ChainOutcome('B', cleared.chapter, cleared.stage, kMaxBonusChapter,
                          ProgressField::ClearBonus);
    case 'D':
      return ChainOutcome('D', cleared.chapter, cleared.stage, kMaxDlcChapter,
                          ProgressField::None);
    default:
      return ClearOutcome{};
  }
}

bool ShouldAdvanceProgress(const StageCode& next, const std::string& saved) {
  auto savedCode = ParseStageCode(saved);
  if (!savedCode) {
    GameLog("saved progress field \"" + saved + "\" is not a stage code; replacing it with " +
            FormatStageCode(next));
    return true;
  }
  // Equality counts, so repeating a final stage still returns true.
  return ProgressIndex(next) >= ProgressIndex(*savedCode);
}

}  // namespace tisa::game
