#pragma once
// Shortest solution of a room-sliding stage: fewest counted moves (pushes and
// double presses) that bring the heroine to a goal without losing. Moves whose
// end state rests on timing are left out unless the limits allow them.
#include "puzzle/room_move.h"
#include "puzzle/room_stage.h"
#include "puzzle/solve_types.h"

namespace tisa::puzzle {

Solution<RoomMove> solve_rooms(const RoomStage& stage, const SolveLimits& limits = {});
// The same search from another state (a hint during play).
Solution<RoomMove> solve_rooms_from(const RoomStage& stage, const RoomState& from,
                                    const SolveLimits& limits = {});

}  // namespace tisa::puzzle
