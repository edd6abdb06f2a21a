#pragma once
// Until the in-game interface shows its pop-ups: a plain label for a clear or a loss, put
// on the manager's win and lose actions only when nothing else handles them. A loss
// restarts the stage after 2 s.

#include "engine/core/component.h"

namespace tisa::board {

class BoardOutcomeLabel : public engine::Component {
 public:
  BoardOutcomeLabel();
  void Start() override;
  void Show(const char* text);
};

}  // namespace tisa::board
