#pragma once
// The wobble of a pressed room: a single room rocks by a few degrees, a linked pair swings
// about its middle, while the pointer is held.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace tisa::board {

class RoomInfo;

class RoomTouchMove : public engine::Component {
 public:
  bool rotate = false;
  float pingPongRadius = 0.1f;
  float t = 0.1f;
  float pingPongTime = 0.1f;
  engine::Ref<RoomInfo> target;

  void RoomAction(RoomInfo* room);

 private:
  engine::Routine Move();
  engine::RoutineHandle running_;
};

}  // namespace tisa::board
