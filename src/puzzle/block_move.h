#pragma once
// One slide on the block-slide board: the piece anchored at a cell moves one
// cell in a direction.
#include <string>

#include "puzzle/direction.h"

namespace tisa::puzzle {

struct BlockMove {
  int cell = 0;  // anchor cell of the piece
  Direction dir = Direction::None;
  bool operator==(const BlockMove&) const = default;
};

// "piece at 2,3 Down" (column, row of the anchor cell).
std::string to_string(const BlockMove& m, int columns);

}  // namespace tisa::puzzle
