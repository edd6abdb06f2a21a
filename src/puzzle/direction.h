#pragma once
// Directions shared by both boards: a doorway or opening (Direction) and a
// requested room move (SwipeDirection), with their numeric values kept as the
// game stores them.
#include <optional>
#include <string>
#include <string_view>

namespace tisa::puzzle {

enum class Direction : int { None = -1, Left = 1, Right = 2, Up = 4, Down = 5 };
enum class SwipeDirection : int { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };

// The four real directions in the order the move lists use: Left, Right, Up, Down.
inline constexpr Direction kDirections[4] = {Direction::Left, Direction::Right,
                                             Direction::Up, Direction::Down};

// Two doorways face each other exactly when their values differ by 1.
inline bool faces(Direction a, Direction b) {
  if (a == Direction::None || b == Direction::None) return false;
  int d = static_cast<int>(a) - static_cast<int>(b);
  return d == 1 || d == -1;
}

Direction opposite(Direction d);
SwipeDirection to_swipe(Direction d);
Direction from_swipe(SwipeDirection s);
bool is_horizontal(Direction d);
bool is_vertical(Direction d);
// Column and row step of one cell in this direction (0, 0 for None).
int step_x(Direction d);
int step_y(Direction d);
// Map file value 1 up, 2 left, 3 right, 4 down; anything else is None.
Direction direction_from_map_value(long v);
// "Left", "Right", "Up", "Down", "None".
std::string_view to_string(Direction d);
std::optional<Direction> direction_from_name(std::string_view name);

// Compact 0..4 code used inside packed states: None, Left, Right, Up, Down.
int direction_code(Direction d);
Direction direction_from_code(int code);

}  // namespace tisa::puzzle
