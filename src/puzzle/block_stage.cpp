/*
 * Answers geometry questions about a stage for a given state: which cells are covered, which piece
 * or room is anchored at a cell, and whether the heroine stands in a goal room. Piece i and
 * s.anchor[i] belong together throughout, so a state must hold as many anchors as the stage has
 * pieces.
 */
#include "puzzle/block_stage.h"

#include <algorithm>

namespace tisa::puzzle {

std::vector<int> BlockStage::cells_of(int piece, int anchor) const {
  const BlockPiece& p = pieces[static_cast<std::size_t>(piece)];
  std::vector<int> out;
  switch (p.type) {
    case DLCBlockType::Horizontal:
      for (int i = 0; i < p.length; ++i) out.push_back(anchor + i);
      break;
    case DLCBlockType::Vertical:
      for (int i = 0; i < p.length; ++i) out.push_back(anchor + i * columns);
      break;
    case DLCBlockType::Squeare:
      // With 6 columns a square anchored at 8 covers 8, 9, 14 and 15.
      out = {anchor, anchor + 1, anchor + columns, anchor + columns + 1};
      break;
    case DLCBlockType::None: break;
  }
  return out;
}

std::vector<char> BlockStage::occupancy(const BlockState& s) const {
  std::vector<char> occ;
  fill_occupancy(s, occ);
  return occ;
}

void BlockStage::fill_occupancy(const BlockState& s, std::vector<char>& occ) const {
  // Starting from the fixed cells also clears whatever an earlier state left in the buffer.
  occ.assign(fixed_cells.begin(), fixed_cells.end());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const BlockPiece& p = pieces[i];
    int w = p.type == DLCBlockType::Horizontal ? p.length : p.type == DLCBlockType::Squeare ? 2 : 1;
    int h = p.type == DLCBlockType::Vertical ? p.length : p.type == DLCBlockType::Squeare ? 2 : 1;
    if (p.type == DLCBlockType::None) continue;
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) occ[static_cast<std::size_t>(s.anchor[i] + dx + dy * columns)] = 1;
  }
}

int BlockStage::piece_at(const BlockState& s, int cell) const {
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (s.anchor[i] == cell) return static_cast<int>(i);
  return -1;
}

int BlockStage::room_at(const BlockState& s, int cell) const {
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].room && s.anchor[i] == cell) return static_cast<int>(i);
  return -1;
}

void BlockStage::canonicalize(BlockState& s) const {
  // Pieces of a group are stored next to each other; sort each run.
  std::size_t i = 0;
  while (i < pieces.size()) {
    std::size_t j = i + 1;
    while (j < pieces.size() && pieces[j].group == pieces[i].group) ++j;
    // Anchors 9 and 4 in a run of two become 4 and 9; heroine_cell needs no change because it
    // names a cell, not a piece index.
    if (j - i > 1)
      std::sort(s.anchor.begin() + static_cast<long>(i), s.anchor.begin() + static_cast<long>(j));
    i = j;
  }
}

bool BlockStage::heroine_on_goal(const BlockState& s) const {
  int r = room_at(s, s.heroine_cell);
  // r is -1 when no room stands there, so it is tested before indexing.
  return r >= 0 && pieces[static_cast<std::size_t>(r)].goal;
}

}  // namespace tisa::puzzle
