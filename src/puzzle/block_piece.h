#pragma once
// One piece of the block-slide board as the stage file places it: a bar, a
// square, a one-cell room with an opening, or a cloud. Rooms and clouds are
// one-cell Horizontal pieces, so they slide in all four directions.
#include "puzzle/direction.h"

namespace tisa::puzzle {

enum class DLCBlockType : int { Horizontal = 0, Vertical = 1, Squeare = 2, None = 3 };

struct BlockPiece {
  DLCBlockType type = DLCBlockType::Horizontal;
  int length = 1;
  bool room = false;
  Direction opening = Direction::None;  // rooms only
  bool goal = false;
  bool cloud = false;
  bool locked = false;  // fixed: never selected (the goal room is always fixed)
  int group = 0;        // pieces of one group are identical and interchangeable

  bool same_shape(const BlockPiece& o) const {
    return type == o.type && length == o.length && room == o.room && opening == o.opening &&
           goal == o.goal && cloud == o.cloud && locked == o.locked;
  }
};

}  // namespace tisa::puzzle
