#pragma once
// The block-slide board as it stands, read back from the scene: every piece's anchor cell
// and kind, the heroine's cell and the live occupancy grid. Tools and tests compare it with
// the rules model after every slide, and the headless player writes it into its trace.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "puzzle/block_stage.h"
#include "blockslide/slide_rule.h"

namespace tisa::blockslide {

class DLCBlock;
class KeyBoardController;

struct PieceView {
  int anchor = -1;
  puzzle::BlockPiece shape;
  engine::Ref<DLCBlock> block;
};

struct BoardView {
  bool ok = false;
  int columns = 0, rows = 0;
  std::vector<PieceView> pieces;
  int heroineCell = -1;
  std::vector<char> occupancy;  // by cell index, from the live grid
};

// Reads the board of the open block-slide scene (ok false when there is none yet).
BoardView DescribeBoard(engine::World& world);
// The board as a state of the model's stage: each model piece takes a board piece of the
// same shape. Nothing when the board holds a piece the model does not have.
std::optional<puzzle::BlockState> ToModelState(const BoardView& view, const puzzle::BlockStage& stage);
// The board piece anchored at a cell, or null.
DLCBlock* PieceAt(const BoardView& view, int cell);
// "H2", "V3", "square", "room", "goal", "cloud" (+ "fixed" for a fixed bar or room).
std::string KindName(const puzzle::BlockPiece& p);
// Where the piece's origin stands, as the controller locates it.
Location LocateOf(engine::World& world, DLCBlock* block);

}  // namespace tisa::blockslide
