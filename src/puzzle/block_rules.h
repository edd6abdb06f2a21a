#pragma once
// The block-slide board as a pure function: a slide of one piece by one cell
// into free cells, then, when the piece is a room, the walk test between it and
// the room its opening faces; the heroine entering the goal room clears it.
#include <vector>

#include "puzzle/block_move.h"
#include "puzzle/block_stage.h"
#include "puzzle/move_outcome.h"

namespace tisa::puzzle {

struct BlockMoveResult {
  MoveOutcome outcome = MoveOutcome::Refused;
  BlockState state;
  bool walked = false;  // the heroine walked into another room
};

// The slide rule: the anchor after sliding piece `piece` one cell in `d`, or -1
// when a cell it needs is occupied or outside the grid.
int slide_target(const BlockStage& stage, const std::vector<char>& occupancy, int piece,
                 int anchor, Direction d);

BlockMoveResult apply(const BlockStage& stage, const BlockState& state, const BlockMove& move);

// The rest of a slide the rule has allowed: the piece goes to `target`, the
// heroine rides along in her room, then the walk test.
BlockMoveResult finish_slide(const BlockStage& stage, const BlockState& state, int piece, int target);

// Four slides for every piece that is not fixed; some may be refused.
std::vector<BlockMove> candidate_moves(const BlockStage& stage, const BlockState& state);

}  // namespace tisa::puzzle
