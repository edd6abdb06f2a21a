/*
 * Converts directions between their numberings: the Direction and SwipeDirection values, the map
 * file's 1 to 4, the compact codes 0 to 4, and names. The numberings disagree, so go through these
 * functions rather than cast; unknown numbers fall back to None.
 */
#include "puzzle/direction.h"

namespace tisa::puzzle {

Direction opposite(Direction d) {
  switch (d) {
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    default: return Direction::None;
  }
}

// A cast would fail for Down, which is 5 as a Direction but 8 as a swipe, and for None, -1 against
// 0.
SwipeDirection to_swipe(Direction d) {
  switch (d) {
    case Direction::Left: return SwipeDirection::Left;
    case Direction::Right: return SwipeDirection::Right;
    case Direction::Up: return SwipeDirection::Up;
    case Direction::Down: return SwipeDirection::Down;
    default: return SwipeDirection::None;
  }
}

Direction from_swipe(SwipeDirection s) {
  switch (s) {
    case SwipeDirection::Left: return Direction::Left;
    case SwipeDirection::Right: return Direction::Right;
    case SwipeDirection::Up: return Direction::Up;
    case SwipeDirection::Down: return Direction::Down;
    default: return Direction::None;
  }
}

bool is_horizontal(Direction d) { return d == Direction::Left || d == Direction::Right; }
bool is_vertical(Direction d) { return d == Direction::Up || d == Direction::Down; }

int step_x(Direction d) {
  return d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0;
}
// Up is -1 because rows count downward: a cell one row lower has an index larger by the column
// count.
int step_y(Direction d) {
  return d == Direction::Up ? -1 : d == Direction::Down ? 1 : 0;
}

// The order differs from the other numberings: Left is 2 here but 1 in the enum and in
// direction_code.
Direction direction_from_map_value(long v) {
  switch (v) {
    case 1: return Direction::Up;
    case 2: return Direction::Left;
    case 3: return Direction::Right;
    case 4: return Direction::Down;
    default: return Direction::None;
  }
}

std::string_view to_string(Direction d) {
  switch (d) {
    case Direction::Left: return "Left";
    case Direction::Right: return "Right";
    case Direction::Up: return "Up";
    case Direction::Down: return "Down";
    default: return "None";
  }
}

// Matching is exact, including case. nullopt means an unknown name, which keeps it apart from the
// valid name None.
std::optional<Direction> direction_from_name(std::string_view name) {
  for (Direction d : kDirections)
    if (to_string(d) == name) return d;
  if (name == "None") return Direction::None;
  return std::nullopt;
}

int direction_code(Direction d) {
  switch (d) {
    case Direction::Left: return 1;
    case Direction::Right: return 2;
    case Direction::Up: return 3;
    case Direction::Down: return 4;
    default: return 0;
  }
}

Direction direction_from_code(int code) {
  // The order must mirror direction_code, so that code 3 gives back Up.
  static constexpr Direction table[5] = {Direction::None, Direction::Left, Direction::Right,
                                         Direction::Up, Direction::Down};
  return (code >= 0 && code < 5) ? table[code] : Direction::None;
}

}  // namespace tisa::puzzle
