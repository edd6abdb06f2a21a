#pragma once
// A room-sliding stage as read from its map: the board, the border flags of
// every cell (the board's edge and the sides that face a blocked cell), the
// kinds of room on it, the star thresholds and the starting state.
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/direction.h"
#include "puzzle/room_kind.h"
#include "puzzle/room_state.h"

namespace tisa::puzzle {

struct CellEdges {
  bool up = false, left = false, right = false, down = false;
};

class RoomStage {
 public:
  int width = 0;
  int height = 0;
  std::vector<CellEdges> edges;  // by cell number
  std::vector<RoomKind> kinds;   // index 0 is "no room" and unused
  Direction lock_buffer = Direction::None;  // the doorway the lock wall keeps closed
  bool has_lock = false;
  int start3 = 0;  // moves allowed before the third star is lost
  int start2 = 0;  // further moves allowed before the second star is lost
  std::string weather;
  RoomState initial;

  int cell_count() const { return width * height; }
  const RoomKind& kind_at(const RoomState& s, int cell) const {
    return kinds[static_cast<std::size_t>(s.kind(cell))];
  }
  // True when the border flag of this move or doorway direction is set.
  bool edge(int cell, Direction d) const;
  // The neighbouring cell in this direction, or -1 when the border stops it.
  int neighbour(int cell, Direction d) const;
  // The cell of the other portal room, or -1.
  int other_portal(const RoomState& s, int cell) const;
  // Index of this kind in `kinds`, or -1: lets the game's board describe
  // its own rooms as a RoomState to compare with the model.
  int kind_index(const RoomKind& k) const;
  // The heroine stands in a goal room (the stage is cleared).
  bool heroine_on_goal(const RoomState& s) const;
};

}  // namespace tisa::puzzle
