#pragma once
// The board window: its reference size (1400 x 660 layout units whatever its rectangle)
// and the grid that places the cells.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace tisa::board {

class BoardGrid;

class GameWindow : public engine::Component {
 public:
  float originWidth = 1400;
  float originHeight = 660;
  engine::Ref<BoardGrid> gridGroup;
  void Awake() override;
};

// Places the board window's children (the cells) in a grid, in child order, row by row
// from the top-left, centred on the window. The constraint fixes the column or row count.
class BoardGrid : public engine::Component {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  engine::Vector2 cellSize{200, 200};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;
  void Arrange();
};

}  // namespace tisa::board
