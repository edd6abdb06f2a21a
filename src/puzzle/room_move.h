#pragma once
// One counted move on the room-sliding board: a push of the room in a cell one
// cell in a direction, or a double press on a room with a little wall.
#include <string>

#include "puzzle/direction.h"

namespace tisa::puzzle {

struct RoomMove {
  enum class Kind { Push, DoublePress };
  Kind kind = Kind::Push;
  int cell = 0;
  Direction dir = Direction::None;  // Push only

  static RoomMove push(int cell, Direction d) { return {Kind::Push, cell, d}; }
  static RoomMove double_press(int cell) { return {Kind::DoublePress, cell, Direction::None}; }
  bool operator==(const RoomMove&) const = default;
};

// "cell 7 Right", "cell 4 double press".
std::string to_string(const RoomMove& m);

}  // namespace tisa::puzzle
