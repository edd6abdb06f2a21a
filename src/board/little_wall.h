#pragma once
// The little wall that keeps a room's second doorway closed; a double press swaps it with
// the open doorway.

#include "board/board_types.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class RoomInfo;
class WallInfo;

class LittleWall : public engine::Component {
 public:
  Direction myDirection = Direction::None;
  engine::Ref<RoomInfo> info;
  engine::Ref<WallInfo> wallInfo;

  // First shown: reads its doorway from its turn and registers with its room.
  void Awake() override;
  void Interaction();
  Direction GetDirection() const;
  void SetDirection();
};

}  // namespace tisa::board
