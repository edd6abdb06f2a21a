#pragma once
// Base of the three pointer schemes on a cell: a press records where it began and hands
// the press to the room mover (wobble and double press).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_events.h"

namespace tisa::board {

class MoveSystem;
class Room;

class CommonGesture : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<MoveSystem> moveSystem;
  engine::Ref<Room> room;
  engine::Vector2 dragData;
  bool drag = false;

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& e) override;

 protected:
  // Every release ends the press feedback.
  void EndFeedback();
};

}  // namespace tisa::board
