#pragma once
// The ground of the whole board: a tray cell under every grid cell (room or not) and the
// lacquered frame round the board's outer edge and corners, under the rooms.

#include "engine/core/component.h"

namespace tisa::board {

class MapBuilder;

class BoardTray : public engine::Component {
 public:
  // Lays the tray under the builder's cells, at the cell size it has now.
  void Build(MapBuilder& builder);
};

}  // namespace tisa::board
