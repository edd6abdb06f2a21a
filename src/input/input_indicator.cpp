#include "input/input_indicator.h"

#include "board/move_system.h"
#include "board/room.h"
#include "engine/core/log.h"

namespace tisa::board {
using namespace engine;

void InputIndicator::Start() {
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
}

void InputIndicator::OnPointerDown(PointerEventData&) { OnKeyDown(); }

void InputIndicator::OnKeyDown() {
  Log("arrow " + dir + " on cell " + std::to_string(room ? room->roomNumber : -1));
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (!moveSystem) return;
  moveSystem->MouseExitTest(room.get());
  SwipeDirection d;
  if (dir == "Up") d = SwipeDirection::Up;
  else if (dir == "Down") d = SwipeDirection::Down;
  else if (dir == "Left") d = SwipeDirection::Left;
  else if (dir == "Right") d = SwipeDirection::Right;
  else return;
  moveSystem->Swiped(d, room.get());
}

}  // namespace tisa::board
