#include "blockslide/dlc_game_data.h"

#include <algorithm>

#include "blockslide/dlc_block.h"
#include "blockslide/keyboard_controller.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/manager.h"

namespace tisa::blockslide {
using namespace engine;

DLCGameData::DLCGameData() { RegisterMethod("Init", [this] { Init(); }); }

void DLCGameData::Start() {
  keyboard = game::Manager::Instance()->testInput != 3;
  // The drag controller derives from the key one: tell them apart by the exact type.
  for (KeyBoardController* c : gameObject()->GetComponents<KeyBoardController>()) {
    bool isMouse = dynamic_cast<MouseController*>(c) != nullptr;
    if (isMouse == keyboard) {
      c->SetEnabled(false);  // no Start or Update from now on
      World::Current().Destroy(c);
    }
  }
  Invoke("Init", 0.1f);
}

// Auto-click: every block under "BackGround" selects itself on hover. The board may not
// be built yet; try again until it is.
void DLCGameData::Init() {
  if (game::Manager::Instance()->testInput != 1) return;
  GameObject* root = World::Current().Find("BackGround");
  std::vector<DLCBlock*> blocks;
  if (root) blocks = root->GetComponentsInChildren<DLCBlock>();
  if (blocks.empty()) {
    Invoke("Init", 0.1f);
    return;
  }
  for (DLCBlock* b : blocks) b->mouseHover = true;
}

void DLCGameData::SetTileData(int sizeX, int sizeY) {
  tileMap.assign(size_t(sizeX) * size_t(sizeY), Vector2{});
  tileState.assign(size_t(sizeX) * size_t(sizeY), 0);
  float byWidth = mapWidth / float(mapSizeX), byHeight = mapHegth / float(mapSizeY);
  tileWidth = std::min(byWidth, byHeight);
  Log(byWidth <= byHeight ? "cell size set by the width" : "cell size set by the height");
  float w = tileWidth;
  Vector2 origin{0, 0};
  if (mapSizeY % 2 == 0) origin.y += w / 2;
  auto k = [](int n) { return n % 2 == 0 ? n / 2 - 1 : (n - 1) / 2; };
  float left = origin.x - w * float(k(mapSizeX));
  float y = origin.y + w * float(k(mapSizeY));
  for (size_t i = 0; i < tileMap.size(); ++i) {
    int column = int(i) % mapSizeX;
    if (i > 0 && column == 0) y -= w;
    tileMap[i] = {left + w * float(column), y};
  }
}

void DLCGameData::CellSet() {
  cellArray_.assign(size_t(mapSizeX) * size_t(mapSizeY), Cell{});
  for (int c = 0; c < mapSizeX; ++c)
    for (int r = 0; r < mapSizeY; ++r) {
      size_t i = size_t(r * mapSizeX + c);
      cellArray_[size_t(c * mapSizeY + r)] = Cell(tileMap[i], tileState[i] != 0);
    }
}

Cell* DLCGameData::cellAt(int column, int row) {
  if (column < 0 || row < 0 || column >= mapSizeX || row >= mapSizeY || cellArray_.empty()) return nullptr;
  return &cellArray_[size_t(column * mapSizeY + row)];
}

const Cell* DLCGameData::cellAt(int column, int row) const {
  return const_cast<DLCGameData*>(this)->cellAt(column, row);
}

bool DLCGameData::Occupied(int column, int row) const {
  const Cell* c = cellAt(column, row);
  return !c || c->block;
}

}  // namespace tisa::blockslide
