#pragma once
// A block-slide stage as the generator edits it: a list of pieces, each with
// its anchor cell (leftmost, top or top-left cell), in the terms of the stage
// file (opening 1 up, 2 left, 3 right, 4 down).
#include <random>
#include <string>
#include <vector>

#include "curve.h"

namespace stagegen {

struct BlockPieceDesign {
  enum class Kind { Room, HBar, VBar, Square, Cloud };
  Kind kind = Kind::Room;
  int length = 1;  // bars: 2-4
  int anchor = 0;
  int opening = 0;  // rooms
  bool heroine = false, goal = false, fixed = false;

  int w() const { return kind == Kind::HBar ? length : kind == Kind::Square ? 2 : 1; }
  int h() const { return kind == Kind::VBar ? length : kind == Kind::Square ? 2 : 1; }
};

struct BlockDesign {
  int width = 0, height = 0;
  std::vector<BlockPieceDesign> pieces;
  int count() const { return width * height; }
};

std::string to_xml(const BlockDesign& d, const std::string& comment);
bool from_xml(const std::string& text, BlockDesign& out, std::string& error);

// "" or what breaks the set's shapes (inside the grid, no overlap, one heroine
// and one goal, the slot's pieces).
std::string shape_problem(const BlockDesign& d, const Slot* slot);

bool random_block_design(const Slot& s, std::mt19937& rng, BlockDesign& out);
bool mutate_block_design(const Slot& s, std::mt19937& rng, BlockDesign& d);

std::string mirror_key(const BlockDesign& d);
std::string block_board_text(const BlockDesign& d);

}  // namespace stagegen
