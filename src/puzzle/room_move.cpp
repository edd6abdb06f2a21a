/*
 * Formats a move as its cell number followed by either the direction or the double press.
 */
#include "puzzle/room_move.h"

namespace tisa::puzzle {

std::string to_string(const RoomMove& m) {
  std::string s = "cell " + std::to_string(m.cell);
  if (m.kind == RoomMove::Kind::DoublePress) return s + " double press";
  return s + " " + std::string(to_string(m.dir));
}

}  // namespace tisa::puzzle
