#include "input/input_check.h"

#include "board/move_system.h"
#include "board/room.h"
#include "engine/core/log.h"

namespace tisa::board {
using namespace engine;

SwipeDirection DragDirection(Vector2 d) {
  if (d.x <= d.y && d.y >= -d.x) return SwipeDirection::Up;
  if (d.x > d.y && d.y > -d.x) return SwipeDirection::Right;
  if (d.x < d.y && d.y < -d.x) return SwipeDirection::Left;
  return SwipeDirection::Down;
}

void InputCheck::OnBeginDrag(PointerEventData&) { drag = true; }
void InputCheck::OnDrag(PointerEventData&) {}
void InputCheck::OnEndDrag(PointerEventData&) { Log("end drag"); }

void InputCheck::OnPointerUp(PointerEventData& e) {
  EndFeedback();
  if (!drag) return;
  dragData = e.position - dragData;
  Direction = DragDirection(dragData);
  dragData = {};
  Log("drag " + std::string(puzzle::to_string(DirectionOfSwipe(Direction))));
  if (moveSystem) moveSystem->Swiped(Direction, room.get());
  drag = false;
  Direction = SwipeDirection::None;
}

}  // namespace tisa::board
