#include "board/board_tray.h"

#include "board/board_types.h"
#include "board/map_builder.h"
#include "board/room.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace tisa::board {
using namespace engine;

namespace {
void Piece(Room* cell, const char* name, const char* picture, Vector2 at, float turn, int order, float s) {
  GameObject* o = World::Current().CreateObject(name, cell->transform());
  o->transform()->SetLocalPosition({at.x, at.y, 1});
  o->transform()->SetLocalEulerAngles({0, 0, turn});
  o->transform()->SetLocalScale({s, s, 0});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(std::string("Image/board/") + picture);
  r->size = {4, 4};  // one cell at the floor's scale
  r->sortingOrder = order;
}
}  // namespace

void BoardTray::Build(MapBuilder& builder) {
  const int w = builder.mapX, h = builder.mapY;
  const Vector2 size = builder.cellSize();
  const float s = size.x / 4;
  for (Room* cell : builder.roomList) {
    const int n = cell->roomNumber, x = n % w, y = n / w;
    Piece(cell, "trayCell", "tray_cell", {}, 0, layer::kTray - 2, s);
    if (y == 0) Piece(cell, "traySide", "tray_side", {0, size.y / 2}, 0, layer::kTray - 1, s);
    if (x == 0) Piece(cell, "traySide", "tray_side", {-size.x / 2, 0}, 90, layer::kTray - 1, s);
    if (y == h - 1) Piece(cell, "traySide", "tray_side", {0, -size.y / 2}, 180, layer::kTray - 1, s);
    if (x == w - 1) Piece(cell, "traySide", "tray_side", {size.x / 2, 0}, -90, layer::kTray - 1, s);
    if (x == 0 && y == 0) Piece(cell, "trayCorner", "tray_corner", {-size.x / 2, size.y / 2}, 0, layer::kTray, s);
    if (x == 0 && y == h - 1) Piece(cell, "trayCorner", "tray_corner", {-size.x / 2, -size.y / 2}, 90, layer::kTray, s);
    if (x == w - 1 && y == h - 1) Piece(cell, "trayCorner", "tray_corner", {size.x / 2, -size.y / 2}, 180, layer::kTray, s);
    if (x == w - 1 && y == 0) Piece(cell, "trayCorner", "tray_corner", {size.x / 2, size.y / 2}, -90, layer::kTray, s);
  }
}

}  // namespace tisa::board
