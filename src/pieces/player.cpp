#include "pieces/player.h"

#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "engine/core/transform.h"
#include "pieces/fox.h"

namespace tisa::board {
using namespace engine;

void Player::OnEnable() {
  EnableOnBoard(1.0f);
  soundManager = World::Current().Find("SoundManagerForSFX");
  soundSFX.clear();
  if (soundManager) soundSFX = soundManager->GetComponents<AudioSource>();
}

void Player::Interaction(InteractionObject* checkedObject) {
  const std::string tag = TagOf(checkedObject);
  if (tag == "MonsterB" || tag == "MonsterG") {
    checkedObject->MoveTo(this);
  } else if (tag == "Space" || tag == "Bujeok" || tag == "Finish") {
    MoveTo(checkedObject);
  } else if (tag == "Fox") {
    if (auto* fox = dynamic_cast<Fox*>(checkedObject)) fox->StartMeeting();
  }
  if (moveSystem) moveSystem->Initiate();
}

bool Player::CheckNextWarpRoom() {
  const std::string far = FarPortalTag();
  return far == "MonsterB" || far == "MonsterG" || far == "Space" || far == "Bujeok" || far == "Fox";
}

Routine Player::MoveProcess(Ref<InteractionObject> target) {
  Log("Player walks at speed " + std::to_string(ingameData ? int(ingameData->interactionSpeed) : 7));
  Ref<Player> self = this;
  const bool meeting = meetingWalk;
  co_await WaitRoutine(StartCoroutine(Walk(target, true, false)));
  if (meeting && self) {
    self->meetingWalk = false;
    if (self->moveSystem) self->moveSystem->foxMeeting = false;
  }
}

void Player::OnTriggerEnter2D(Collider2D* other) {
  Log("Player touches " + other->name());
  if (other->CompareTag("Potal")) {
    Log("Player at a portal");
  } else if (other->CompareTag("Finish")) {
    Vector3 a = transform()->position(), b = other->transform()->position();
    Log("Player reaches the goal at " + std::to_string(Vector2::Distance(a.xy(), b.xy())));
    if (moveSystem) moveSystem->cleard = true;
    if (animator) animator->SetBool("Clear", true);
    if (soundSFX.size() > 3 && soundSFX[3]) soundSFX[3]->Play();
  } else if (other->CompareTag("Fox")) {
    if (RoomInfo* room = info.get()) room->SetCurrentObject(this);
  }
}

}  // namespace tisa::board
