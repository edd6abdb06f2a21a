#include "input/auto_click_input_check.h"

#include "board/move_system.h"
#include "board/room.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace tisa::board {
using namespace engine;

void AutoClickInputCheck::OnPointerUp(PointerEventData&) { EndFeedback(); }

void AutoClickInputCheck::OnPointerEnter(PointerEventData&) {
  if (room && room->roomInfo && moveSystem && moveSystem->inputEnabled) moveSystem->MouseOverTest(room.get());
}

void AutoClickInputCheck::OnPointerExit(PointerEventData&) {
  if (!room || !room->roomInfo || pendingHide) return;
  pendingHide = StartCoroutine(HideLater());
}

Routine AutoClickInputCheck::HideLater() {
  co_await WaitSeconds(0.5f);
  if (Room* r = room.get())
    for (auto& arrow : r->indicators)
      if (GameObject* a = arrow.get()) a->SetActive(false);
  pendingHide = {};
  if (moveSystem) moveSystem->indicatedRoom = nullptr;
  Log("arrows hidden");
}

}  // namespace tisa::board
