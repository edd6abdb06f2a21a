#include "pieces/interaction_object.h"

#include "board/board_state.h"
#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/scanner.h"
#include "board/wall_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "engine/core/transform.h"
#include "game/manager.h"
#include "pieces/portal0.h"

namespace tisa::board {
using namespace engine;

std::string TagOf(const InteractionObject* piece) { return piece ? piece->gameObject()->tag() : std::string(); }

InteractionObject::InteractionObject() {
  RegisterMethod("SetCollider", [this] { SetCollider(); });
  RegisterMethod("GameOver", [this] { GameOver(); });
  RegisterMethod("GameClear", [this] { GameClear(); });
}

void InteractionObject::Awake() {
  animator = gameObject()->GetComponent<Animator>();
  info = gameObject()->GetComponent<RoomInfo>();
  game::Manager* manager = game::Manager::Instance();
  startCount = manager->uiCount;
  startMoveCount = manager->moveCount;
  if (animator) animator->SetBool("Clear", false);
}

GameObject* InteractionObject::RoomObject() const { return info ? info->gameObject() : nullptr; }

void InteractionObject::EnableOnBoard(float colliderDelay) {
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  Transform* parent = transform()->parent();
  if (RoomInfo* room = parent ? parent->gameObject()->GetComponent<RoomInfo>() : nullptr) {
    info = room;
    room->SetCurrentObject(this);
  }
  if (colliderDelay >= 0) Invoke("SetCollider", colliderDelay);
}

void InteractionObject::SetCollider() {
  if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
}

void InteractionObject::Refuse(const char* why) {
  Log(std::string(why));
  if (moveSystem) moveSystem->Initiate();
}

void InteractionObject::StartInteraction() {
  Log("StartInteraction " + name() + " in " + std::to_string(info ? info->roomNumber : -1));
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  RoomInfo* room = info.get();
  Room* cell = room ? room->currentRoom.get() : nullptr;
  Scanner* scanner = cell ? cell->scanner.get() : nullptr;
  WallInfo* wall = room ? room->wallInfo.get() : nullptr;
  InteractionObject* checked =
      scanner ? scanner->CheckInteractionObJect(this, wall ? wall->currentOpenDirection : Direction::None) : nullptr;
  if (!checked) {
    if (moveSystem) moveSystem->Initiate();
    return;
  }
  Interaction(checked);
}

void InteractionObject::Interaction(InteractionObject* checkedObject) {
  Log("Interaction of " + name() + " with " + TagOf(checkedObject));
}

void InteractionObject::MoveTo(InteractionObject* target) {
  if (!target) return;
  MonsterMoveCoroutine = StartCoroutine(MoveProcess(target));
}

Routine InteractionObject::MoveProcess(Ref<InteractionObject> target) { return Walk(target, false, true); }

Routine InteractionObject::Walk(Ref<InteractionObject> target, bool facing, bool setAnimationSpeed) {
  if (!target || !target->info) co_return;
  Ref<RoomInfo> goalRoom = target->info;
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  const int speed = ingameData ? int(ingameData->interactionSpeed) : 7;
  if (facing) {
    if (moveSystem) moveSystem->playingInteractionCount += 1;
    Direction door = info && info->wallInfo ? info->wallInfo->currentOpenDirection : Direction::None;
    switch (door) {
      case Direction::Left:
        stateString = "RightWalk";
        transform()->SetLocalEulerAngles({0, 0, 0});
        break;
      case Direction::Right:
        stateString = "RightWalk";
        transform()->SetLocalEulerAngles({0, 180, 0});
        break;
      case Direction::Up: stateString = "UpWalk"; break;
      case Direction::Down: stateString = "DownWalk"; break;
      case Direction::None: break;
    }
    if (animator && !stateString.empty()) animator->SetBool(stateString, true);
  } else {
    stateString = "Move";
    if (animator) animator->SetBool("Move", true);
    if (moveSystem) moveSystem->playingInteractionCount += 1;
  }
  const float z = transform()->localPosition().z;
  transform()->SetParent(goalRoom->transform(), true);
  const Vector3 goal{0, 0, z};
  const float distance = Vector3::Distance(transform()->localPosition(), goal);
  float progress = 0;
  while (progress < distance - 1) {
    float step = Time::deltaTime() * distance * 0.2f * float(speed);
    progress += step;
    transform()->SetLocalPosition(Vector3::MoveTowards(transform()->localPosition(), goal, step));
    co_await NextFrame();
  }
  if (setAnimationSpeed && animator) {
    if (speed == 7) animator->speed = 1;
    else if (speed == 20) animator->speed = 1.4f;
    else if (speed == 200) animator->speed = 2;
  }
  if (animator && !stateString.empty()) animator->SetBool(stateString, false);
  transform()->SetLocalPosition(goal);
  if (RoomInfo* left = info.get()) left->SetSpace();
  info = goalRoom;
  if (RoomInfo* now = info.get()) now->SetCurrentObject(this);
  if (moveSystem) {
    moveSystem->playingInteractionCount -= 1;
    moveSystem->Initiate();
  }
  PotalCheck();
}

bool InteractionObject::CheckNextWarpRoom() { return false; }

std::string InteractionObject::FarPortalTag() const {
  Portal0* in = warpIn.get();
  Portal0* far = in ? in->anoterPortal.get() : nullptr;
  RoomInfo* room = far ? far->info.get() : nullptr;
  return room ? TagOf(room->CurrentObject()) : std::string();
}

void InteractionObject::PotalCheck() {
  // Only a room that holds a portal can send a piece on (an earlier warp's portal, or none,
  // must not be read).
  RoomInfo* room = info.get();
  if (!room || !room->potalRoom) return;
  warpIn = room->potalRoom;
  if (CheckNextWarpRoom()) Warp();
}

void InteractionObject::Warp() {
  Portal0* in = warpIn.get();
  Portal0* far = in ? in->anoterPortal.get() : nullptr;
  if (!far || !far->info) return;
  in->PortalAnimation();
  transform()->SetParent(far->info->transform(), true);
  transform()->SetLocalPosition({});
  info = far->info;
  far->info->SetCurrentObject(this);
}

void InteractionObject::GameOver() {
  game::Manager* manager = game::Manager::Instance();
  if (manager->moveCount == startMoveCount) {
    Log("버그가 생겼으나 방어하였음.");
    return;
  }
  if (moveSystem) moveSystem->stageLost = true;
  ReportStageEnd("lost");
  manager->gameOver();
}

void InteractionObject::GameClear() {
  Log("GameClear");
  gameObject()->SetActive(false);
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (moveSystem) moveSystem->stageCleared = true;
  ReportStageEnd("cleared");
  game::Manager::Instance()->ClearGame();
}

}  // namespace tisa::board
