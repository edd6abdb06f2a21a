#pragma once
// What winning a stage leads to: the next stage code, which progress field it may advance,
// and whether the story's end is reached.

#include <string>

#include "game/stage_code.h"

namespace tisa::game {

enum class ProgressField { None, ClearStage, ClearBonus };

enum class ClearStep {
  Advance,         // nextStage = next; the progress field may move forward; save
  EndWithoutSave,  // "C" with stage 0 in chapter 9: only the end of the stage, no save
  Unchanged,       // a kind without rules: nextStage keeps its value
};

struct ClearOutcome {
  ClearStep step = ClearStep::Unchanged;
  std::string next;                        // set for Advance
  ProgressField field = ProgressField::None;
  bool setsIsEnd = false;                  // a story stage 9 whose next chapter is 9

  friend bool operator==(const ClearOutcome&, const ClearOutcome&) = default;
};

// The next-code table of a won stage.
ClearOutcome ComputeClearOutcome(const StageCode& cleared);

// True when `next` should replace the saved field `saved`: its progress index is greater
// than or equal. A saved value that is not a stage code is replaced (and logged), so a
// damaged field cannot hold the player back.
bool ShouldAdvanceProgress(const StageCode& next, const std::string& saved);

}  // namespace tisa::game
