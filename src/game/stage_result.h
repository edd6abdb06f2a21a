#pragma once
// What a won stage changes in the progress record, before the file is written.

#include <string_view>

#include "game/clear_outcome.h"
#include "game/user_data.h"

namespace tisa::game {

// The part of SaveData that records the running stage: for "C" and "B" the stage's stars
// if better than before, for "D" the block-slide progress if further. Returns false when
// the save must be abandoned: a malformed code (logged), or a "C"/"B" code without a star
// record (such as stage 0).
bool RecordStageResult(UserData& data, std::string_view currentStage, int starCount);

// The progress part of ClearGame for an Advance outcome: isEnd, and clearStage or
// clearBonus moved to the next code when it is not behind the saved one.
void ApplyClearOutcome(UserData& data, const ClearOutcome& outcome);

}  // namespace tisa::game
