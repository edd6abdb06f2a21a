#include "pieces/monster_b.h"

#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/physics2d.h"

namespace tisa::board {
using namespace engine;

void MonsterB::OnEnable() { EnableOnBoard(0.4f); }

void MonsterB::Interaction(InteractionObject* checkedObject) {
  const std::string tag = TagOf(checkedObject);
  if (tag == "Player" || tag == "Fox" || tag == "MonsterF") MoveTo(checkedObject);
  else if (tag == "MonsterB" || tag == "MonsterG" || tag == "Space" || tag == "Bujeok") Refuse("MonsterB refuses");
}

bool MonsterB::CheckNextWarpRoom() {
  const std::string far = FarPortalTag();
  return far == "Fox" || far == "MonsterF" || far == "Space" || far == "Player";
}

void MonsterB::OnTriggerEnter2D(Collider2D* other) {
  if (!other->CompareTag("Player") && !other->CompareTag("Fox")) return;
  if (MonsterMoveCoroutine) StopCoroutine(MonsterMoveCoroutine);
  if (animator) animator->SetBool("Attack", true);
}

}  // namespace tisa::board
