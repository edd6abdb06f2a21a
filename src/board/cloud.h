#pragma once
// The cloud over a covered room: registers with its room and plays "isMoving" while the
// room slides or wobbles.

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class RoomInfo;

class Cloud : public engine::Component {
 public:
  engine::Ref<RoomInfo> info;
  void Awake() override;
  void Wave(bool animToggle);
};

}  // namespace tisa::board
