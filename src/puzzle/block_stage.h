#pragma once
// A block-slide stage: the grid, its pieces, the cells that entries without a
// piece mark as occupied for good, and the starting state.
#include <vector>

#include "puzzle/block_piece.h"
#include "puzzle/block_state.h"

namespace tisa::puzzle {

class BlockStage {
 public:
  int columns = 0;
  int rows = 0;
  std::vector<BlockPiece> pieces;
  std::vector<char> fixed_cells;  // occupied by an entry that made no piece
  BlockState initial;

  int cell_count() const { return columns * rows; }
  int column_of(int cell) const { return cell % columns; }
  int row_of(int cell) const { return cell / columns; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
  // Cells the piece covers with its anchor at `anchor`.
  std::vector<int> cells_of(int piece, int anchor) const;
  // The occupancy grid of a state, by cell index.
  std::vector<char> occupancy(const BlockState& s) const;
  // The same into a buffer the caller reuses.
  void fill_occupancy(const BlockState& s, std::vector<char>& out) const;
  // Index of the piece anchored at this cell, or -1.
  int piece_at(const BlockState& s, int cell) const;
  // Index of the room standing in this cell, or -1.
  int room_at(const BlockState& s, int cell) const;
  // Sorts the anchors of identical pieces so equal positions compare equal.
  void canonicalize(BlockState& s) const;
  bool heroine_on_goal(const BlockState& s) const;
};

}  // namespace tisa::puzzle
