/*
 * Answers questions about the board's geometry and its rooms. neighbour trusts the edge flags
 * alone, so correct flags are what keep cell numbers on the board and stop rows from wrapping.
 */
#include "puzzle/room_stage.h"

namespace tisa::puzzle {

bool RoomStage::edge(int cell, Direction d) const {
  const CellEdges& e = edges[static_cast<std::size_t>(cell)];
  switch (d) {
    case Direction::Left: return e.left;
    case Direction::Right: return e.right;
    case Direction::Up: return e.up;
    case Direction::Down: return e.down;
    default: return true;  // no direction names no neighbour
  }
}

int RoomStage::neighbour(int cell, Direction d) const {
  if (edge(cell, d)) return -1;
  return cell + step_x(d) + step_y(d) * width;
}

int RoomStage::other_portal(const RoomState& s, int cell) const {
  for (int c = 0; c < s.cell_count(); ++c)
    if (c != cell && s.has_room(c) && kind_at(s, c).portal) return c;
  return -1;
}

// Starts at 1 because a plain wall room can equal the default entry 0, which means "no room".
int RoomStage::kind_index(const RoomKind& k) const {
  for (std::size_t i = 1; i < kinds.size(); ++i)
    if (kinds[i] == k) return static_cast<int>(i);
  return -1;
}

bool RoomStage::heroine_on_goal(const RoomState& s) const {
  int h = s.find_piece(Piece::Heroine);
  return h >= 0 && kind_at(s, h).goal;
}

}  // namespace tisa::puzzle
