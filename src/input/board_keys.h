#pragma once
// Keyboard play of the board: the arrow keys move a highlight from cell to cell, Enter
// picks the room under it and the arrow keys then slide that room (the room mover's
// swipe), a second Enter on the picked room is the double press, Backspace drops the
// pick. Escape is left to the pause of the interface.

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class MoveSystem;
class RoomInfo;

class BoardKeys : public engine::Component {
 public:
  int highlightCell = 0;
  engine::Ref<RoomInfo> picked;

  void Start() override;
  void Update() override;

  // The same steps as the keys, for tests and the headless player.
  void MoveHighlight(int dx, int dy);
  void Enter();
  void Drop();
  void Slide(int dx, int dy);

 private:
  void ShowHighlight();
  engine::Ref<MoveSystem> moveSystem_;
  engine::Ref<engine::GameObject> highlight_;
  bool shown_ = false;
};

}  // namespace tisa::board
