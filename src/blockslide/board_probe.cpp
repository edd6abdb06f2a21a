#include "blockslide/board_probe.h"

#include <cmath>

#include "blockslide/dlc_block.h"
#include "blockslide/dlc_game_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tisa::blockslide {
using namespace engine;

Location LocateOf(World& world, DLCBlock* block) {
  DLCGameData* data = world.FindObjectOfType<DLCGameData>();
  const Cell* origin = data ? data->cellAt(0, 0) : nullptr;
  if (!origin || !block || data->tileWidth <= 0) return {-1, -1};
  // The piece's origin sits on its root (the block is on the root of every template).
  Vector3 p = block->transform()->localPosition();
  return {int(std::lround((p.x - origin->point.x) / data->tileWidth)),
          int(std::lround((origin->point.y - p.y) / data->tileWidth))};
}

BoardView DescribeBoard(World& world) {
  BoardView v;
  DLCGameData* data = world.FindObjectOfType<DLCGameData>();
  GameObject* root = world.Find("BackGround");
  if (!data || !root || !data->cellsBuilt()) return v;
  v.columns = data->mapSizeX;
  v.rows = data->mapSizeY;
  for (DLCBlock* b : root->GetComponentsInChildren<DLCBlock>()) {
    if (!b->enabled()) continue;  // the hidden border pieces
    PieceView p;
    p.block = b;
    Location at = LocateOf(world, b);
    p.anchor = at.y * v.columns + at.x;
    puzzle::BlockPiece& s = p.shape;
    s.type = b->type;
    s.length = b->length;
    DlcRoom* room = b->gameObject()->GetComponent<DlcRoom>();
    s.room = room != nullptr;
    s.opening = room ? room->openDirection : Direction::None;
    s.goal = b->gameObject()->CompareTag("Finish");
    s.cloud = b->gameObject()->name().rfind("Cloud", 0) == 0;
    s.locked = b->locked;
    if (room && room->daram) v.heroineCell = p.anchor;
    v.pieces.push_back(p);
  }
  v.occupancy.assign(size_t(v.columns * v.rows), 0);
  for (int r = 0; r < v.rows; ++r)
    for (int c = 0; c < v.columns; ++c) v.occupancy[size_t(r * v.columns + c)] = data->Occupied(c, r) ? 1 : 0;
  v.ok = true;
  return v;
}

std::optional<puzzle::BlockState> ToModelState(const BoardView& view, const puzzle::BlockStage& stage) {
  if (!view.ok || view.pieces.size() != stage.pieces.size() || view.heroineCell < 0) return std::nullopt;
  puzzle::BlockState s;
  s.anchor.resize(stage.pieces.size());
  std::vector<bool> used(view.pieces.size(), false);
  for (size_t i = 0; i < stage.pieces.size(); ++i) {
    bool found = false;
    for (size_t j = 0; j < view.pieces.size() && !found; ++j) {
      if (used[j] || !view.pieces[j].shape.same_shape(stage.pieces[i])) continue;
      used[j] = true;
      found = true;
      s.anchor[i] = static_cast<std::uint8_t>(view.pieces[j].anchor);
    }
    if (!found) return std::nullopt;
  }
  s.heroine_cell = static_cast<std::uint8_t>(view.heroineCell);
  stage.canonicalize(s);
  return s;
}

DLCBlock* PieceAt(const BoardView& view, int cell) {
  for (const PieceView& p : view.pieces)
    if (p.anchor == cell) return p.block.get();
  return nullptr;
}

std::string KindName(const puzzle::BlockPiece& p) {
  std::string k;
  if (p.cloud) k = "cloud";
  else if (p.goal) k = "goal";
  else if (p.room) k = "room";
  else if (p.type == DLCBlockType::Squeare) k = "square";
  else k = std::string(p.type == DLCBlockType::Horizontal ? "H" : "V") + std::to_string(p.length);
  if (p.locked && !p.goal) k += " fixed";
  return k;
}

}  // namespace tisa::blockslide
