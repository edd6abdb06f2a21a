#include "input/common_gesture.h"

#include "board/move_system.h"
#include "board/room.h"
#include "board/room_touch_move.h"
#include "engine/core/log.h"

namespace tisa::board {
using namespace engine;

void CommonGesture::Awake() {
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
}

void CommonGesture::OnPointerDown(PointerEventData& e) {
  Log("press on cell " + std::to_string(room ? room->roomNumber : -1));
  dragData = e.position;
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (moveSystem) moveSystem->OneClick(room.get());
}

void CommonGesture::EndFeedback() {
  if (moveSystem && moveSystem->roomMove) moveSystem->roomMove->rotate = false;
}

}  // namespace tisa::board
