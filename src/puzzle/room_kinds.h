#pragma once
// Small value types of the room-sliding board: a room's move category, the
// pieces that stand in rooms, and the tags by which the pieces know each other.
#include <string_view>

namespace tisa::puzzle {

enum class RoomType : int { Wall = 0, StickWall = 1, OneWayX = 2, OneWayY = 3, None = 4 };

// Values follow the map's "character" numbers; None is an empty room.
enum class Piece : int {
  None = 0,
  Heroine = 1,
  MonsterG = 2,
  Talisman = 3,
  MonsterF = 4,
  MonsterB = 5,
  Fox = 6,
};

// What a piece sees behind a facing doorway. An empty room shows its own
// marker: "Space", or "Cloud" when the room lies under a cloud.
enum class Tag { Player, MonsterB, MonsterF, MonsterG, Fox, Bujeok, Space, Cloud, Finish };

// What a deciding piece does with the piece it meets.
enum class Reaction { Walk, Pull, Refuse, Meet, Nothing };

Tag tag_of(Piece p, bool cloud_room);
// The reaction of the piece that decides (row) to the piece it meets (column).
Reaction react(Tag decides, Tag meets);
// May a piece of this kind go through a portal when the far room shows `far`?
bool may_warp(Piece walker, Tag far);
bool is_teleportable(Piece p);

std::string_view to_string(Piece p);
std::string_view to_string(Tag t);
std::string_view to_string(RoomType t);
std::string_view to_string(Reaction r);

}  // namespace tisa::puzzle
