#pragma once
// The room-sliding board as a pure function: apply(stage, state, move) gives
// the outcome and the state after the move and the whole turn that follows.
#include <vector>

#include "puzzle/move_outcome.h"
#include "puzzle/room_move.h"
#include "puzzle/room_stage.h"
#include "puzzle/room_state.h"

namespace tisa::puzzle {

struct RoomMoveResult {
  MoveOutcome outcome = MoveOutcome::Refused;
  RoomState state;          // the state after the turn (the old state when refused)
  std::vector<int> moved;   // cells the moved rooms now stand in, in acting order
  bool timing_dependent = false;
};

RoomMoveResult apply(const RoomStage& stage, const RoomState& state, const RoomMove& move);

// Every move worth trying in this state: four pushes per room and a double
// press on each room with a little wall. Some may still be refused.
std::vector<RoomMove> candidate_moves(const RoomStage& stage, const RoomState& state);

}  // namespace tisa::puzzle
