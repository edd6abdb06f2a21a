#include "pieces/bujeok.h"

#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"

namespace tisa::board {
using namespace engine;

void Bujeok::OnEnable() { EnableOnBoard(0.6f); }

void Bujeok::Interaction(InteractionObject* checkedObject) {
  if (TagOf(checkedObject) == "Player") checkedObject->MoveTo(this);
  else if (moveSystem) moveSystem->Initiate();
}

void Bujeok::OnTriggerEnter2D(Collider2D* other) {
  Log("Bujeok touched by " + other->name());
  OpenLock();
}

void Bujeok::OpenLock() {
  Log("OpenLock");
  if (ingameData && ingameData->lockWall)
    if (auto* a = ingameData->lockWall->GetComponent<Animator>()) a->SetBool("unlock", true);
  gameObject()->SetActive(false);
}

}  // namespace tisa::board
