#pragma once
// The hover-and-click scheme: the pointer over a room shows its direction arrows; leaving
// hides them 0.5 s later (not cancelled by coming back); pressing an arrow moves.

#include "input/common_gesture.h"

namespace tisa::board {

class AutoClickInputCheck : public CommonGesture,
                            public engine::IPointerUpHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
 public:
  engine::RoutineHandle pendingHide;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 private:
  engine::Routine HideLater();
};

}  // namespace tisa::board
