#include "board/cloud.h"

#include "board/room_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"

namespace tisa::board {

void Cloud::Awake() {
  if (!info) info = gameObject()->GetComponentInParent<RoomInfo>();
  if (RoomInfo* room = info.get()) room->cloud = this;
}

void Cloud::Wave(bool animToggle) {
  if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetBool("isMoving", animToggle);
}

}  // namespace tisa::board
