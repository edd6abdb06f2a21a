#include "board/move_system.h"

#include "board/controll_system.h"
#include "board/ingame_data.h"
#include "board/little_wall.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/room_touch_move.h"
#include "board/scanner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/manager.h"
#include "pieces/interaction_object.h"

namespace tisa::board {
using namespace engine;

namespace {
constexpr const char* kBusy = "방이 움직이는 중이다.";
}

MoveSystem::MoveSystem() = default;

void MoveSystem::OnEnable() { Find(); }

void MoveSystem::Find() {
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  if (!roomMove) roomMove = gameObject()->GetComponent<RoomTouchMove>();
}

void MoveSystem::Update() {
  if (clickTime > 0) clickTime -= Time::deltaTime();
}

bool MoveSystem::moving() const { return static_cast<bool>(moveCoroutine); }

bool MoveSystem::Busy() const {
  return moving() || playingInteractionCount > 0 || foxMeeting || !inputEnabled || !roomsReady;
}

void MoveSystem::Initiate() {
  moveCoroutine = {};
  direction = SwipeDirection::None;
  inputRoom = nullptr;
  clickTime = 0;
  lastPressTime_ = -1;
}

void MoveSystem::OneClick(Room* room) {
  if (!room) return;
  inputRoom = room;
  clickTime += 1;
  Log("clickTime " + std::to_string(clickTime));
  if (!inputEnabled) return;
  if (!moving() && playingInteractionCount == 0 && roomMove && room->roomInfo) {
    roomMove->rotate = true;
    roomMove->RoomAction(room->roomInfo.get());
  }
  // A double press is two presses less than 0.5 s apart (the second room counts); the
  // first is then forgotten, so presses at an even pace never add up to one.
  const double now = Time::time();
  if (lastPressTime_ >= 0 && now - lastPressTime_ < 0.5) {
    lastPressTime_ = -1;
    DoubleClick();
  } else {
    lastPressTime_ = now;
  }
}

void MoveSystem::DoubleClick() {
  clickTime = 0;
  Room* room = inputRoom.get();
  RoomInfo* info = room ? room->roomInfo.get() : nullptr;
  if (!room || !info) return;
  if (Busy() || !info->littleWall) {
    Log(kBusy);
    return;
  }
  ++movesMade;
  if (!cleard) {
    game::Manager::Instance()->CalculateCount();
    countDown.Invoke();
  }
  info->littleWall->Interaction();
  if (InteractionObject* piece = info->CurrentObject()) piece->StartInteraction();
}

void MoveSystem::Swiped(SwipeDirection swipeDirection, Room* room) {
  if (Busy()) {
    Log(kBusy);
    return;
  }
  direction = swipeDirection;
  inputRoom = room;
  RoomInfo* info = room ? room->roomInfo.get() : nullptr;
  ControllSystem* rules = info ? info->controllSystem.get() : nullptr;
  if (!rules) return;
  std::vector<RoomInfo*> rooms = rules->GetMovableRoom();
  if (rooms.empty()) return;
  MovePivot(rooms);
}

void MoveSystem::MovePivot(const std::vector<RoomInfo*>& rooms) {
  if (moving()) {
    Log(kBusy);
    return;
  }
  Find();
  ++movesMade;
  moveCoroutine = StartCoroutine(MoveRoom(rooms));
  InteractionSpeed speed = ingameData ? ingameData->interactionSpeed : InteractionSpeed::Nomal;
  for (RoomInfo* r : rooms) {
    moveSpeed = speed == InteractionSpeed::Faster ? 0.3f : speed == InteractionSpeed::Fastest ? 0.5f : 0.15f;
    r->StartCoroutine(r->moveTo(frame, moveSpeed));
    r->StartCoroutine(r->OnOffGhost());
  }
}

Routine MoveSystem::MoveRoom(std::vector<RoomInfo*> list) {
  std::vector<Ref<RoomInfo>> rooms(list.begin(), list.end());
  std::vector<Ref<Room>> from, to;
  for (auto& ref : rooms) {
    RoomInfo* r = ref.get();
    Room* cell = r->currentRoom.get();
    Room* target = cell && cell->scanner ? cell->scanner->CheckRoom(cell) : nullptr;
    from.push_back(cell);
    to.push_back(target);
    if (target) r->transform()->SetParent(target->transform(), true);
  }
  co_await WaitFrames(frame * int(rooms.size()));
  // A copy: the echo effect adds to the pool while this routine waits between frames.
  const std::vector<Ref<GameObject>> echoes = echoPool;
  for (const auto& echo : echoes) {
    GameObject* e = echo.get();
    if (!e) continue;
    e->SetActive(false);
    co_await NextFrame();
  }
  for (auto& ref : rooms)
    if (RoomInfo* r = ref.get()) r->transform()->SetLocalPosition({});
  for (size_t k = 0; k < rooms.size(); ++k) {
    for (Room* c : {to[k].get(), from[k].get()}) {
      if (!c) continue;
      c->roomInfo = nullptr;
      c->controllSystem = nullptr;
    }
  }
  for (size_t k = 0; k < rooms.size(); ++k) {
    Room* target = to[k].get();
    RoomInfo* r = rooms[k].get();
    if (!target || !r || target->roomInfo) continue;
    target->roomInfo = r;
    target->controllSystem = r->controllSystem;
    r->currentRoom = target;
    r->roomNumber = target->roomNumber;
    if (r->controllSystem) r->controllSystem->currentRoom = target;
  }
  moveCoroutine = {};
  if (game::Manager::Instance()->testInput == 2)
    if (RoomInfo* shown = indicatedRoomInfo.get()) MouseOverTest(shown->currentRoom.get());
  if (!cleard) {
    game::Manager::Instance()->CalculateCount();
    countDown.Invoke();
  }
  for (auto& ref : rooms) {
    RoomInfo* r = ref.get();
    if (!r) continue;
    if (InteractionObject* piece = r->CurrentObject()) piece->StartInteraction();
  }
}

void MoveSystem::MouseOverTest(Room* room) {
  if (!room) return;
  inputRoom = room;
  if (indicatedRoom) MouseExitTest(nullptr);
  static constexpr SwipeDirection kOrder[4] = {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up,
                                               SwipeDirection::Down};
  static constexpr int kArrow[4] = {3, 2, 0, 1};
  for (int i = 0; i < 4; ++i) {
    direction = kOrder[i];
    RoomInfo* info = room->roomInfo.get();
    if (!info || !info->controllSystem) continue;
    if (info->controllSystem->GetMovableRoom().empty()) continue;
    if (GameObject* arrow = room->indicators[size_t(kArrow[i])].get()) arrow->SetActive(true);
    indicatedRoom = room;
    indicatedRoomInfo = info;
  }
  direction = SwipeDirection::None;
}

void MoveSystem::MouseExitTest(Room* roomi) {
  if (!roomi) roomi = indicatedRoom.get();
  if (!roomi) return;
  for (auto& arrow : roomi->indicators)
    if (GameObject* a = arrow.get()) a->SetActive(false);
}

}  // namespace tisa::board
