#pragma once
// The doorway of a room: the one open now (None: closed) and the one a lock wall keeps.

#include "board/board_types.h"
#include "engine/core/component.h"

namespace tisa::board {

class WallInfo : public engine::Component {
 public:
  Direction currentOpenDirection = Direction::None;
  Direction bufferDirection = Direction::None;
};

}  // namespace tisa::board
