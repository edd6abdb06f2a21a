#pragma once
// A cell's neighbour lookup: the cell a room here would move into in the current move
// direction, and the piece behind this room's open doorway.

#include "board/board_types.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class Room;
class MoveSystem;
class IngameData;
class InteractionObject;

class Scanner : public engine::Component {
 public:
  engine::Ref<Room> room;
  engine::Ref<MoveSystem> moveSystem;
  engine::Ref<IngameData> ingameData;

  void OnEnable() override;
  Room* CheckRoom(Room* room = nullptr);
  int RoomIndex(Room* currentRoom);
  InteractionObject* CheckInteractionObJect(InteractionObject* interactionObject, Direction direction);
  InteractionObject* RoomIndexForInteraction(Room* currentRoom, Direction openDirection);

 private:
  void Find();
};

}  // namespace tisa::board
