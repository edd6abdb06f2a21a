#include "board/little_wall.h"

#include "board/room_info.h"
#include "board/wall_info.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tisa::board {

void LittleWall::Awake() {
  myDirection = GetDirection();
  if (!info) info = gameObject()->GetComponentInParent<RoomInfo>();
  if (!wallInfo) wallInfo = gameObject()->GetComponentInParent<WallInfo>();
  if (RoomInfo* room = info.get()) room->littleWall = this;
}

Direction LittleWall::GetDirection() const { return DirectionOfAngle(transform()->localEulerAngles().z); }

void LittleWall::SetDirection() {
  WallInfo* w = wallInfo.get();
  if (!w) return;
  Direction open = w->currentOpenDirection;
  w->currentOpenDirection = myDirection;
  myDirection = open;
}

void LittleWall::Interaction() {
  WallInfo* w = wallInfo.get();
  if (!w || myDirection == w->currentOpenDirection) return;
  SetDirection();
  float angle = 0;
  switch (myDirection) {
    case Direction::Left: angle = 270; break;
    case Direction::Right: angle = 90; break;
    case Direction::Up: angle = 180; break;
    case Direction::Down: angle = 0; break;
    case Direction::None: return;
  }
  engine::Vector3 e = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({e.x, e.y, angle});
}

}  // namespace tisa::board
