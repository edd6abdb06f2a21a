#include "board/board_types.h"

#include <cmath>

namespace tisa::board {

float DoorwayAngle(Direction d) {
  switch (d) {
    case Direction::Up: return 180;
    case Direction::Left: return -90;
    case Direction::Right: return 90;
    default: return 0;
  }
}

Direction DoorwayOfMapValue(int v) { return puzzle::direction_from_map_value(v); }

Direction DirectionOfAngle(float degrees) {
  // An angle read back from a rotation is rarely exact (269.99998): round to a quarter turn.
  int quarter = int(std::lround(degrees / 90.0f));
  switch (((quarter % 4) + 4) % 4) {
    case 1: return Direction::Right;
    case 2: return Direction::Up;
    case 3: return Direction::Left;
    default: return Direction::Down;
  }
}

SwipeDirection SwipeOf(Direction d) { return puzzle::to_swipe(d); }
Direction DirectionOfSwipe(SwipeDirection s) { return puzzle::from_swipe(s); }

}  // namespace tisa::board
