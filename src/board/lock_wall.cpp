#include "board/lock_wall.h"

#include "board/wall_info.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tisa::board {

LockWall::LockWall() { RegisterMethod("ClearLock", [this] { ClearLock(); }); }

void LockWall::ClearLock() {
  engine::Log("clear lock");
  if (auto* w = gameObject()->GetComponentInParent<WallInfo>()) w->currentOpenDirection = w->bufferDirection;
  gameObject()->SetActive(false);
}

}  // namespace tisa::board
