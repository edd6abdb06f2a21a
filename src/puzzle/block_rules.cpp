/*
 * Applies one slide to a block-slide state and reports whether it was refused, left the stage
 * going or cleared it. slide_target decides legality from an occupancy grid, and finish_slide then
 * moves the piece, carries the heroine, runs the walk test and sorts the anchors. apply chains
 * both for a single move, while a caller that already holds an occupancy grid can call the two
 * itself.
 */
#include "puzzle/block_rules.h"

namespace tisa::puzzle {

namespace {

bool free_cell(const BlockStage& stage, const std::vector<char>& occ, int x, int y) {
  // The bounds test has to come first, because an outside x or y would index a wrong or missing
  // cell.
  return stage.inside(x, y) && !occ[static_cast<std::size_t>(y * stage.columns + x)];
}

// Cells a slide needs free: the row or column of cells just ahead of the piece.
bool front_free(const BlockStage& stage, const std::vector<char>& occ, int x, int y, int w,
                int h, Direction d) {
  switch (d) {
    case Direction::Left:
    case Direction::Right: {
      // Only the edge being entered is tested, so the piece's own marks in occ do not block it. A
      // square at column 2, row 1 going Right needs column 4 free in rows 1 and 2.
      int fx = d == Direction::Left ? x - 1 : x + w;
      for (int i = 0; i < h; ++i)
        if (!free_cell(stage, occ, fx, y + i)) return false;
      return true;
    }
    case Direction::Up:
    case Direction::Down: {
      int fy = d == Direction::Up ? y - 1 : y + h;
      for (int i = 0; i < w; ++i)
        if (!free_cell(stage, occ, x + i, fy)) return false;
      return true;
    }
    default: return false;
  }
}

// After a room has slid: the heroine crosses between it and the room its
// opening faces when that room's opening faces back.
bool walk_test(const BlockStage& stage, BlockState& s, int moved_room) {
  const BlockPiece& room = stage.pieces[static_cast<std::size_t>(moved_room)];
  if (room.opening == Direction::None) return false;
  int cell = s.anchor[static_cast<std::size_t>(moved_room)];
  int x = stage.column_of(cell) + step_x(room.opening);
  int y = stage.row_of(cell) + step_y(room.opening);
  if (!stage.inside(x, y)) return false;  // the hidden border pieces
  int other_cell = y * stage.columns + x;
  int other = stage.room_at(s, other_cell);
  if (other < 0 || stage.pieces[static_cast<std::size_t>(other)].opening != opposite(room.opening))
    return false;
  // She crosses whichever of the two rooms moved: an empty room that comes to rest facing hers
  // takes her in too.
  if (s.heroine_cell == cell) {
    s.heroine_cell = static_cast<std::uint8_t>(other_cell);
  } else if (s.heroine_cell == other_cell) {
    s.heroine_cell = static_cast<std::uint8_t>(cell);
  } else {
    return false;  // both rooms are empty
  }
  return true;
}

}  // namespace

int slide_target(const BlockStage& stage, const std::vector<char>& occ, int piece, int anchor,
                 Direction d) {
  const BlockPiece& p = stage.pieces[static_cast<std::size_t>(piece)];
  if (p.type == DLCBlockType::None) return -1;
  int w = p.type == DLCBlockType::Horizontal ? p.length : p.type == DLCBlockType::Squeare ? 2 : 1;
  int h = p.type == DLCBlockType::Vertical ? p.length : p.type == DLCBlockType::Squeare ? 2 : 1;
  int x = stage.column_of(anchor), y = stage.row_of(anchor);
  if (!front_free(stage, occ, x, y, w, h, d)) return -1;
  return (y + step_y(d)) * stage.columns + x + step_x(d);
}

BlockMoveResult finish_slide(const BlockStage& stage, const BlockState& state, int piece, int target) {
  BlockMoveResult r;
  r.state = state;
  const BlockPiece& p = stage.pieces[static_cast<std::size_t>(piece)];
  int from = state.anchor[static_cast<std::size_t>(piece)];
  r.state.anchor[static_cast<std::size_t>(piece)] = static_cast<std::uint8_t>(target);
  if (p.room && state.heroine_cell == from) r.state.heroine_cell = static_cast<std::uint8_t>(target);
  if (p.room) r.walked = walk_test(stage, r.state, piece);
  // Sorting comes last because it may hand this piece's anchor to another index of its group, and
  // walk_test looks the room up by index.
  stage.canonicalize(r.state);
  r.outcome = stage.heroine_on_goal(r.state) ? MoveOutcome::Cleared : MoveOutcome::Continues;
  return r;
}

// A refusal returns the input state unchanged with the default outcome Refused. The move must name
// the anchor cell; another cell of a bar finds no piece and is refused.
BlockMoveResult apply(const BlockStage& stage, const BlockState& state, const BlockMove& move) {
  BlockMoveResult refused;
  refused.state = state;
  if (move.cell < 0 || move.cell >= stage.cell_count()) return refused;
  int piece = stage.piece_at(state, move.cell);
  if (piece < 0 || stage.pieces[static_cast<std::size_t>(piece)].locked) return refused;
  int target = slide_target(stage, stage.occupancy(state), piece, move.cell, move.dir);
  if (target < 0) return refused;
  return finish_slide(stage, state, piece, target);
}

std::vector<BlockMove> candidate_moves(const BlockStage& stage, const BlockState& state) {
  std::vector<BlockMove> out;
  for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
    if (stage.pieces[i].locked) continue;
    for (Direction d : kDirections) out.push_back({state.anchor[i], d});
  }
  return out;
}

}  // namespace tisa::puzzle
