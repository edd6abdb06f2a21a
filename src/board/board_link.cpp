#include "board/board_link.h"

#include "board/board_state.h"
#include "board/ingame_data.h"
#include "board/little_wall.h"
#include "board/map_builder.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace tisa::board {
using namespace engine;

namespace {
Room* CellAt(World& w, int cell) {
  auto* data = w.FindObjectOfType<IngameData>();
  if (!data || cell < 0 || cell >= int(data->roomTable.size())) return nullptr;
  return data->roomTable[size_t(cell)].get();
}
}  // namespace

InteractionSpeed BoardLink::speed() const {
  auto* data = world_.FindObjectOfType<IngameData>();
  return data ? data->interactionSpeed : InteractionSpeed::Nomal;
}

void BoardLink::SetSpeed(InteractionSpeed s) {
  if (auto* data = world_.FindObjectOfType<IngameData>()) data->interactionSpeed = s;
}

void BoardLink::SetInputEnabled(bool on) {
  if (auto* moves = world_.FindObjectOfType<MoveSystem>()) moves->inputEnabled = on;
}

bool BoardLink::inputEnabled() const {
  auto* moves = world_.FindObjectOfType<MoveSystem>();
  return moves && moves->inputEnabled;
}

const puzzle::RoomStage* BoardLink::stage() const {
  auto* builder = world_.FindObjectOfType<MapBuilder>();
  return builder && builder->stage ? &*builder->stage : nullptr;
}

bool BoardLink::DescribeBoard(puzzle::RoomState& out) const {
  const puzzle::RoomStage* s = stage();
  return s && board::DescribeBoard(world_, *s, out);
}

bool BoardLink::settled() const { return BoardSettled(world_); }

int BoardLink::HeroineCell() const {
  auto* data = world_.FindObjectOfType<IngameData>();
  RoomInfo* room = data ? data->playerRoom.get() : nullptr;
  return room && room->currentRoom ? room->currentRoom->roomNumber : -1;
}

GameObject* BoardLink::CellObject(int cell) const {
  Room* r = CellAt(world_, cell);
  return r ? r->gameObject() : nullptr;
}

Vector2 BoardLink::CellScreenCentre(int cell) const {
  Room* r = CellAt(world_, cell);
  return r ? WorldToScreen(r->transform()->position()) : Vector2{};
}

float BoardLink::CellScreenSize() const {
  auto* builder = world_.FindObjectOfType<MapBuilder>();
  Room* r0 = CellAt(world_, 0);
  if (!builder || !r0) return 0;
  // Layout units of the window times its world scale, in screen design pixels.
  float worldSize = builder->cellSize().x * r0->transform()->parent()->lossyScale().x;
  Vector2 a = WorldToScreen({0, 0, 0}), b = WorldToScreen({worldSize, 0, 0});
  return b.x - a.x;
}

GameObject* BoardLink::LittleWallAt(int cell) const {
  Room* r = CellAt(world_, cell);
  RoomInfo* info = r ? r->roomInfo.get() : nullptr;
  return info && info->littleWall ? info->littleWall->gameObject() : nullptr;
}

Transform* BoardLink::InterfaceParent() const {
  GameObject* canvas = world_.Find("Canvas");
  return canvas ? canvas->transform() : nullptr;
}

void BoardLink::OnCountedMove(std::function<void()> handler, Component* owner) {
  if (auto* moves = world_.FindObjectOfType<MoveSystem>()) moves->countDown.Add(std::move(handler), owner);
}

}  // namespace tisa::board
