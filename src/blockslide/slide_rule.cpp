#include "blockslide/slide_rule.h"

namespace tisa::blockslide {

std::vector<Location> CellsAhead(DLCBlockType type, int n, Location at, Direction d) {
  const int x = at.x, y = at.y;
  std::vector<Location> cells;
  switch (type) {
    case DLCBlockType::Horizontal:
      if (d == Direction::Left) cells.push_back({x - 1, y});
      if (d == Direction::Right) cells.push_back({x + n, y});
      if (d == Direction::Up)
        for (int i = 0; i < n; ++i) cells.push_back({x + i, y - 1});
      if (d == Direction::Down)
        for (int i = 0; i < n; ++i) cells.push_back({x + i, y + 1});
      break;
    case DLCBlockType::Vertical:
      if (d == Direction::Left)
        for (int i = 0; i < n; ++i) cells.push_back({x - 1, y + i});
      if (d == Direction::Right)
        for (int i = 0; i < n; ++i) cells.push_back({x + 1, y + i});
      if (d == Direction::Up) cells.push_back({x, y - 1});
      if (d == Direction::Down) cells.push_back({x, y + n});
      break;
    case DLCBlockType::Squeare:
      if (d == Direction::Left) cells = {{x - 1, y}, {x - 1, y + 1}};
      if (d == Direction::Right) cells = {{x + 2, y}, {x + 2, y + 1}};
      if (d == Direction::Up) cells = {{x, y - 1}, {x + 1, y - 1}};
      if (d == Direction::Down) cells = {{x, y + 2}, {x + 1, y + 2}};
      break;
    case DLCBlockType::None: break;
  }
  return cells;
}

bool SlideRule(const OccupiedFn& occupied, DLCBlockType type, int length, Location at, Direction d,
               Location* target) {
  std::vector<Location> ahead = CellsAhead(type, length, at, d);
  if (ahead.empty()) return false;  // a None piece, or not a direction
  for (const Location& c : ahead)
    if (occupied(c.x, c.y)) return false;
  Location to = at;
  if (d == Direction::Left) to.x -= 1;
  if (d == Direction::Right) to.x += 1;
  if (d == Direction::Up) to.y -= 1;
  if (d == Direction::Down) to.y += 1;
  if (target) *target = to;
  return true;
}

std::vector<Location> CellsOf(DLCBlockType type, int n, Location at) {
  std::vector<Location> cells;
  switch (type) {
    case DLCBlockType::Horizontal:
      for (int i = 0; i < n; ++i) cells.push_back({at.x + i, at.y});
      break;
    case DLCBlockType::Vertical:
      for (int i = 0; i < n; ++i) cells.push_back({at.x, at.y + i});
      break;
    case DLCBlockType::Squeare:
      cells = {{at.x, at.y}, {at.x + 1, at.y}, {at.x, at.y + 1}, {at.x + 1, at.y + 1}};
      break;
    case DLCBlockType::None: break;
  }
  return cells;
}


}  // namespace tisa::blockslide
