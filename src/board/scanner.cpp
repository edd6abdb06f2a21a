#include "board/scanner.h"

#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/wall_info.h"
#include "engine/core/log.h"
#include "pieces/interaction_object.h"

namespace tisa::board {
using namespace engine;

void Scanner::OnEnable() { Find(); }

void Scanner::Find() {
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  if (!room) room = gameObject()->GetComponent<Room>();
}

int Scanner::RoomIndex(Room* currentRoom) {
  Find();
  if (!currentRoom || !moveSystem || !ingameData) return 999;
  const int n = currentRoom->roomNumber, w = ingameData->width;
  switch (moveSystem->direction) {
    case SwipeDirection::Left: return n - 1;
    case SwipeDirection::Right: return n + 1;
    case SwipeDirection::Up: return n - w;
    case SwipeDirection::Down: return n + w;
    case SwipeDirection::None: break;
  }
  return 999;
}

Room* Scanner::CheckRoom(Room* r) {
  Find();
  if (!r) r = room.get();
  if (!r || !moveSystem || !ingameData) return nullptr;
  bool edge = false;
  const char* text = "";
  switch (moveSystem->direction) {
    case SwipeDirection::Left: edge = r->edgeLeft; text = "left 장외"; break;
    case SwipeDirection::Right: edge = r->edgeRight; text = "Right 장외"; break;
    case SwipeDirection::Up: edge = r->edgeUp; text = "up 장외"; break;
    case SwipeDirection::Down: edge = r->edgeDown; text = "down 장외"; break;
    case SwipeDirection::None: return nullptr;
  }
  if (edge) {
    Log(std::string(text) + std::to_string(r->roomNumber));
    return nullptr;
  }
  int index = RoomIndex(r);
  if (index < 0 || index >= int(ingameData->roomTable.size())) return nullptr;
  return ingameData->roomTable[size_t(index)].get();
}

InteractionObject* Scanner::CheckInteractionObJect(InteractionObject* interactionObject, Direction /*direction*/) {
  if (!interactionObject || !interactionObject->info) return nullptr;
  RoomInfo* info = interactionObject->info.get();
  WallInfo* wall = info->wallInfo.get();
  return RoomIndexForInteraction(info->currentRoom.get(), wall ? wall->currentOpenDirection : Direction::None);
}

InteractionObject* Scanner::RoomIndexForInteraction(Room* currentRoom, Direction openDirection) {
  Find();
  if (!currentRoom || !ingameData) return nullptr;
  const int n = currentRoom->roomNumber, w = ingameData->width;
  int neighbour = -1;
  bool edge = false;
  switch (openDirection) {
    case Direction::Left: edge = currentRoom->edgeLeft; neighbour = n - 1; break;
    case Direction::Right: edge = currentRoom->edgeRight; neighbour = n + 1; break;
    case Direction::Up: edge = currentRoom->edgeUp; neighbour = n - w; break;
    case Direction::Down: edge = currentRoom->edgeDown; neighbour = n + w; break;
    case Direction::None:
      if (moveSystem) moveSystem->Initiate();
      return nullptr;
  }
  if (edge || neighbour < 0 || neighbour >= int(ingameData->roomTable.size())) {
    Log("장외");
    if (moveSystem) moveSystem->Initiate();
    return nullptr;
  }
  Room* next = ingameData->roomTable[size_t(neighbour)].get();
  RoomInfo* other = next ? next->roomInfo.get() : nullptr;
  if (!other) {
    Log("검색한 방은 공허이다.");
    return nullptr;
  }
  WallInfo* otherWall = other->wallInfo.get();
  if (otherWall && puzzle::faces(openDirection, otherWall->currentOpenDirection)) {
    Log("검색한 방은 연결되어있다.");
    return other->CurrentObject();
  }
  Log("검색한 방 통로는 닫혀있다..");
  return nullptr;
}

}  // namespace tisa::board
