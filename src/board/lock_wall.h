#pragma once
// The lock wall of a locked goal room. Its "unlock" animation calls ClearLock when it ends.

#include "engine/core/component.h"

namespace tisa::board {

class LockWall : public engine::Component {
 public:
  LockWall();
  void ClearLock();
};

}  // namespace tisa::board
