#pragma once
// What never changes about one room: how it may move, its linked partner (as the
// offset to the partner's cell, which stays the same because a pair always
// moves together) and what it carries with it (portal, goal, lock, cloud,
// little wall).
#include "puzzle/room_kinds.h"

namespace tisa::puzzle {

struct RoomKind {
  RoomType type = RoomType::Wall;
  int link_offset = 0;  // partner cell = this cell + link_offset; 0 = not linked
  bool portal = false;
  bool goal = false;
  bool lock = false;  // this goal room carries the lock wall
  bool cloud = false;
  bool little_wall = false;

  bool linked() const { return link_offset != 0; }
  bool operator==(const RoomKind&) const = default;
};

}  // namespace tisa::puzzle
