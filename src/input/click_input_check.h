#pragma once
// The click-and-click scheme: a click on a room shows its direction arrows; pressing an
// arrow moves.

#include "input/common_gesture.h"

namespace tisa::board {

class ClickInputCheck : public CommonGesture, public engine::IPointerUpHandler, public engine::IPointerClickHandler {
 public:
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace tisa::board
