#pragma once
// The move rules of one room: which rooms move when this room is pushed in the current
// direction (stuck rooms never, one-way rooms along their axis, linked pairs together, the
// fox's room with the heroine's, nothing into a room that stays).

#include <map>
#include <optional>
#include <vector>

#include "board/board_types.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class IngameData;
class MoveSystem;
class RoomInfo;
class WallInfo;
class Room;

// The move set: rooms keyed by the number of the cell they stand in; adding a present key
// replaces its value. Its order (ascending cell number) is the order the pieces act in.
using MoveSet = std::map<int, RoomInfo*>;

class ControllSystem : public engine::Component {
 public:
  engine::Ref<IngameData> ingameData;
  engine::Ref<MoveSystem> moveSystem;
  engine::Ref<RoomInfo> roomInfo;
  engine::Ref<WallInfo> wallInfo;
  engine::Ref<Room> currentRoom;

  void Awake() override;
  std::vector<RoomInfo*> GetMovableRoom();
  std::optional<MoveSet> SelectAffectedRoomList();
  std::vector<RoomInfo*> MustMoveBoxList(std::optional<MoveSet> hashtable);

 private:
  void Find();
};

}  // namespace tisa::board
