#include "input/board_keys.h"

#include <SDL_keycode.h>

#include "board/board_types.h"
#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"

namespace tisa::board {
using namespace engine;

void BoardKeys::Start() { moveSystem_ = gameObject()->GetComponent<MoveSystem>(); }

void BoardKeys::Update() {
  Input& in = World::Current().input();
  int dx = 0, dy = 0;
  if (in.GetKeyDown(SDLK_LEFT)) dx = -1;
  else if (in.GetKeyDown(SDLK_RIGHT)) dx = 1;
  else if (in.GetKeyDown(SDLK_UP)) dy = -1;
  else if (in.GetKeyDown(SDLK_DOWN)) dy = 1;
  if (dx || dy) {
    if (picked) Slide(dx, dy);
    else MoveHighlight(dx, dy);
  }
  if (in.GetKeyDown(SDLK_RETURN) || in.GetKeyDown(SDLK_KP_ENTER)) Enter();
  if (in.GetKeyDown(SDLK_BACKSPACE)) Drop();
  if (shown_) ShowHighlight();
}

void BoardKeys::MoveHighlight(int dx, int dy) {
  auto* data = World::Current().FindObjectOfType<IngameData>();
  if (!data || data->width < 1) return;
  int x = highlightCell % data->width + dx, y = highlightCell / data->width + dy;
  if (shown_ && x >= 0 && x < data->width && y >= 0 && y < data->heigt) highlightCell = y * data->width + x;
  shown_ = true;
  ShowHighlight();
}

void BoardKeys::Enter() {
  MoveSystem* moves = moveSystem_.get();
  auto* data = World::Current().FindObjectOfType<IngameData>();
  if (!moves || !data || !moves->inputEnabled) return;
  shown_ = true;
  Room* cell = data->RoomAt(highlightCell);
  RoomInfo* room = cell ? cell->roomInfo.get() : nullptr;
  if (picked && room == picked.get()) {
    // A second Enter on the picked room: the double press.
    moves->inputRoom = cell;
    moves->DoubleClick();
  } else if (room) {
    picked = room;
    Log("keys: picked the room in cell " + std::to_string(highlightCell));
  }
  ShowHighlight();
}

void BoardKeys::Drop() {
  picked = nullptr;
  ShowHighlight();
}

void BoardKeys::Slide(int dx, int dy) {
  MoveSystem* moves = moveSystem_.get();
  RoomInfo* room = picked.get();
  if (!moves || !room || !room->currentRoom) return;
  SwipeDirection d = dx < 0 ? SwipeDirection::Left : dx > 0 ? SwipeDirection::Right : dy < 0 ? SwipeDirection::Up
                                                                                              : SwipeDirection::Down;
  moves->Swiped(d, room->currentRoom.get());
}

void BoardKeys::ShowHighlight() {
  // The highlight follows the picked room to whatever cell it stands in.
  if (RoomInfo* room = picked.get())
    if (Room* cell = room->currentRoom.get()) highlightCell = cell->roomNumber;
  auto* data = World::Current().FindObjectOfType<IngameData>();
  Room* cell = data ? data->RoomAt(highlightCell) : nullptr;
  if (!cell) return;
  if (!highlight_) {
    GameObject* o = World::Current().CreateObject("KeyHighlight");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite("Image/board/room_floor");
    r->sortingOrder = layer::kHighlight;
    highlight_ = o;
  }
  GameObject* h = highlight_.get();
  h->transform()->SetParent(cell->transform(), false);
  h->transform()->SetLocalPosition({0, 0, -2});
  Vector3 scale = cell->objectList.empty() || !cell->objectList[0] ? Vector3{50, 50, 0}
                                                                    : cell->objectList[0]->transform()->localScale();
  h->transform()->SetLocalScale(scale);
  auto* r = h->GetComponent<SpriteRenderer>();
  r->size = {4, 4};
  r->color = picked ? Color::Hex(0xb8322a, 0.35f) : Color::Hex(0xe0a526, 0.3f);
}

}  // namespace tisa::board
