#include "pieces/fox.h"

#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "pieces/player.h"

namespace tisa::board {
using namespace engine;

Fox::Fox() {
  RegisterMethod("MovePlayer", [this] { MovePlayer(); });
  RegisterMethod("FoxMeetTisa", [this] { FoxMeetTisa(); });
}

void Fox::OnEnable() {
  EnableOnBoard(0.3f);
  player = World::Current().FindObjectOfType<Player>();
}

void Fox::OnDisable() {
  if (ingameData) ingameData->foxRoom = nullptr;
}

void Fox::StartMeeting() {
  // No input from "End" until the heroine's walk into this room has ended.
  if (moveSystem) moveSystem->foxMeeting = true;
  if (animator) animator->SetBool("End", true);
}

void Fox::Interaction(InteractionObject* checkedObject) {
  const std::string tag = TagOf(checkedObject);
  if (tag == "MonsterB" || tag == "MonsterG") checkedObject->MoveTo(this);
  else if (tag == "MonsterF") {
    if (moveSystem) moveSystem->Initiate();
  } else if (tag == "Player") StartMeeting();
  else if (tag == "Space") MoveTo(checkedObject);
  else Log("버그 부적과 구미호가 동시에 존제");
}

bool Fox::CheckNextWarpRoom() {
  const std::string far = FarPortalTag();
  return far == "MonsterB" || far == "MonsterG" || far == "Space" || far == "Bujeok" || far == "Player";
}

Routine Fox::MoveProcess(Ref<InteractionObject> target) { return Walk(target, true, false); }

void Fox::OnTriggerEnter2D(Collider2D* other) {
  Log("Fox touches " + other->name());
  if (!other->gameObject()->activeInHierarchy()) Log("Fox: the other is inactive");
  if (other->CompareTag("Player")) OpenLock();
}

void Fox::OpenLock() {
  Log("OpenLock");
  if (ingameData && ingameData->lockWall)
    if (auto* a = ingameData->lockWall->GetComponent<Animator>()) a->SetBool("unlock", true);
  gameObject()->SetActive(false);
}

void Fox::MovePlayer() {
  player = World::Current().FindObjectOfType<Player>();
  auto* heroine = dynamic_cast<Player*>(player.get());
  if (!heroine) {
    if (moveSystem) moveSystem->foxMeeting = false;
    return;
  }
  heroine->meetingWalk = true;
  heroine->MoveTo(this);
}

void Fox::FoxMeetTisa() {
  Log("FoxMeetTisa");
  StartMeeting();
}

}  // namespace tisa::board
