#include "input/click_input_check.h"

#include "board/move_system.h"
#include "board/room.h"

namespace tisa::board {
using namespace engine;

void ClickInputCheck::OnPointerUp(PointerEventData&) { EndFeedback(); }

void ClickInputCheck::OnPointerClick(PointerEventData&) {
  if (moveSystem && moveSystem->inputEnabled) moveSystem->MouseOverTest(room.get());
}

}  // namespace tisa::board
