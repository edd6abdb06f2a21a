#pragma once
// One path for stage data: the game reads a stage's map file ("XML/" + code) only through
// the puzzle's readers, so the board, the manager's thresholds, the command line and the
// solver all accept and refuse the same files for the same reasons.

#include <string>

#include "game/stage_code.h"
#include "puzzle/block_stage.h"
#include "puzzle/read_result.h"
#include "puzzle/room_stage.h"

namespace tisa::game {

// The star thresholds of a room-sliding stage, as its map gives them.
struct StarThresholds {
  int start3 = 0;  // counted moves before the third star is lost
  int start2 = 0;  // further moves before the second star is lost
};

// Is this a stage the game ships: C1S1..C9S9 and the extra C9S0, B1S1..B3S9, D1S1..D4S9.
bool IsPlayableStage(const StageCode& code);

// The resource path of a stage's map: "XML/C1S1".
std::string StageMapPath(const StageCode& code);

// Reads and checks a room-sliding stage's map (story and bonus stages); a missing file or one
// the rules refuse fails with the reader's message.
puzzle::ReadResult<puzzle::RoomStage> LoadRoomStageMap(const StageCode& code);
// Reads and checks a block-slide stage's file ("D" stages).
puzzle::ReadResult<puzzle::BlockStage> LoadBlockStageMap(const StageCode& code);

inline StarThresholds ThresholdsOf(const puzzle::RoomStage& stage) { return {stage.start3, stage.start2}; }

}  // namespace tisa::game
