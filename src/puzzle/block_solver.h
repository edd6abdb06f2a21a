#pragma once
// Shortest solution of a block-slide stage: fewest slides that bring the
// heroine into the goal room.
#include "puzzle/block_move.h"
#include "puzzle/block_stage.h"
#include "puzzle/solve_types.h"

namespace tisa::puzzle {

Solution<BlockMove> solve_blocks(const BlockStage& stage, const SolveLimits& limits = {});
Solution<BlockMove> solve_blocks_from(const BlockStage& stage, const BlockState& from,
                                      const SolveLimits& limits = {});

}  // namespace tisa::puzzle
