#pragma once
// A direction arrow of a cell: pressing it hides the cell's arrows and moves the room.

#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "board/board_types.h"
#include "engine/ui/pointer_events.h"

namespace tisa::board {

class MoveSystem;
class Room;

class InputIndicator : public engine::Component, public engine::IPointerDownHandler {
 public:
  std::string dir;
  engine::Ref<MoveSystem> moveSystem;
  engine::Ref<Room> room;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnKeyDown();
};

}  // namespace tisa::board
