#include "pieces/monster_f.h"

#include "board/room_info.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "pieces/monster_b.h"

namespace tisa::board {
using namespace engine;

void MonsterF::OnEnable() { EnableOnBoard(0.5f); }

void MonsterF::Interaction(InteractionObject* checkedObject) {
  const std::string tag = TagOf(checkedObject);
  if (tag == "MonsterB") checkedObject->MoveTo(this);
  else if (tag == "Space") MoveTo(checkedObject);
  else if (tag == "MonsterG" || tag == "MonsterF" || tag == "Player" || tag == "Fox" || tag == "Bujeok")
    Refuse("MonsterF refuses");
}

bool MonsterF::CheckNextWarpRoom() {
  if (info && info->potalRoom) warpIn = info->potalRoom;
  const std::string far = FarPortalTag();
  return far == "MonsterB" || far == "Space";
}

void MonsterF::OnTriggerEnter2D(Collider2D* other) {
  if (!other->CompareTag("MonsterB")) return;
  Log("MonsterF is eaten");
  Ref<RoomInfo> room = info;
  MonsterB* eater = other->gameObject()->GetComponent<MonsterB>();
  gameObject()->SetActive(false);
  if (room && eater) room->SetCurrentObject(eater);
}

}  // namespace tisa::board
