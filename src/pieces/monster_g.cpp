#include "pieces/monster_g.h"

#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/physics2d.h"

namespace tisa::board {
using namespace engine;

void MonsterG::OnEnable() { EnableOnBoard(0.6f); }

void MonsterG::Interaction(InteractionObject* checkedObject) {
  const std::string tag = TagOf(checkedObject);
  if (tag == "Player" || tag == "Fox" || tag == "Space") MoveTo(checkedObject);
  else if (tag == "MonsterB" || tag == "MonsterG" || tag == "MonsterF" || tag == "Bujeok") Refuse("MonsterG refuses");
}

bool MonsterG::CheckNextWarpRoom() {
  const std::string far = FarPortalTag();
  return far == "Fox" || far == "Space" || far == "Player";
}

void MonsterG::OnTriggerEnter2D(Collider2D* other) {
  if (!other->CompareTag("Player") && !other->CompareTag("Fox")) return;
  if (MonsterMoveCoroutine) StopCoroutine(MonsterMoveCoroutine);
  if (animator) animator->SetBool("Attack", true);
}

}  // namespace tisa::board
