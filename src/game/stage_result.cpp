/*
 * Updates the progress record in memory after a win, leaving the file write to the caller.
 */
#include "game/stage_result.h"

#include "game/game_log.h"

namespace tisa::game {

bool RecordStageResult(UserData& data, std::string_view currentStage, int starCount) {
  auto code = ParseStageCodeOrLog(currentStage, "SaveData");
  if (!code) return false;
  if (code->kind == 'C' || code->kind == 'B') {
    UserData::Chapter::Stage* stage = data.FindStage(*code);
    if (!stage) {
      GameLog("SaveData: no star record for " + std::string(currentStage) + "; not saved");
      return false;
    }
    // Replaying a stage with fewer stars keeps the better result.
    if (stage->starCount < starCount) stage->starCount = starCount;
  } else if (code->kind == 'D') {
    // The stored number is the stage after the one just won: "D1S3" has index 3, so 4 is stored.
    int reached = ProgressIndex(*code) + 1;
    if (data.currentDLCStage < reached) data.currentDLCStage = reached;
  }
  // Other kinds change nothing but still return true, so the save goes on.
  return true;
}

void ApplyClearOutcome(UserData& data, const ClearOutcome& outcome) {
  if (outcome.step != ClearStep::Advance) return;
  if (outcome.setsIsEnd) data.isEnd = true;
  std::string* field = nullptr;
  if (outcome.field == ProgressField::ClearStage) field = &data.clearStage;
  if (outcome.field == ProgressField::ClearBonus) field = &data.clearBonus;
  if (!field) return;
  auto next = ParseStageCode(outcome.next);
  // An unparsable next code leaves the field as it was.
  if (next && ShouldAdvanceProgress(*next, *field)) *field = outcome.next;
}

}  // namespace tisa::game
