#pragma once
// The drag scheme: drag on a room and release to move it one cell in the drag's main
// direction.

#include "board/board_types.h"
#include "input/common_gesture.h"

namespace tisa::board {

// The direction of a drag vector, with its ties: an exact up-left or up-right diagonal is
// Up, an exact down-left or down-right diagonal is Down.
SwipeDirection DragDirection(engine::Vector2 d);

class InputCheck : public CommonGesture,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerUpHandler {
 public:
  SwipeDirection Direction = SwipeDirection::None;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace tisa::board
