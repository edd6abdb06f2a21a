#pragma once
// The block-slide board's shared record: the cell size and centres worked out from the game
// window, and the live occupancy grid (`cellArray`) that the blocks and the controllers read
// and write. Its object also carries both controllers; when it starts it keeps the one the
// control scheme plays with (3 drag: MouseController; 1 and 2: KeyBoardController).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "blockslide/slide_rule.h"

namespace tisa::blockslide {

struct Cell {
  engine::Vector2 point;  // centre in board-root coordinates
  bool block = false;     // a piece covers the cell
  Cell() = default;
  Cell(engine::Vector2 p, bool b) : point(p), block(b) {}
};

class DLCGameData : public engine::Component {
 public:
  DLCGameData();

  engine::Ref<engine::Camera> cam;
  bool keyboard = true;
  std::vector<int> tileState;              // by cell index, build time
  std::vector<engine::Vector2> tileMap;    // cell centres by cell index
  int mapSizeX = 0, mapSizeY = 0;
  float mapWidth = 0, mapHegth = 0;
  float tileWidth = 0;
  std::vector<engine::SpritePtr> bambooArray;

  void Start() override;

  // Sizes the arrays and works out the cell size and centres.
  void SetTileData(int sizeX, int sizeY);
  // Builds the live grid from tileMap and tileState.
  void CellSet();
  // Kept for the board's shape; it does nothing.
  void FindTileState(int /*length*/, DLCBlockType /*type*/) {}

  // The live cell [column, row], or null outside the grid.
  Cell* cellAt(int column, int row);
  const Cell* cellAt(int column, int row) const;
  // Occupied, or outside the grid.
  bool Occupied(int column, int row) const;
  OccupiedFn occupancy() const {
    return [this](int x, int y) { return Occupied(x, y); };
  }
  bool cellsBuilt() const { return !cellArray_.empty(); }

 private:
  void Init();
  std::vector<Cell> cellArray_;  // [column, row] as column * mapSizeY + row
};

}  // namespace tisa::blockslide
